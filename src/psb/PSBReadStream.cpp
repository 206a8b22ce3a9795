#include "psb/PSBReadStream.h"

#include <cstring>

namespace {

unsigned seekTo(unsigned position, unsigned size, unsigned offset, psb_origin origin) {
    switch (origin) {
    case PSB_SEEK_SET:
        return offset;
    case PSB_SEEK_CUR:
        return position + offset;
    case PSB_SEEK_END:
        return size + offset;
    default:
        return position;
    }
}

unsigned available(unsigned position, unsigned size, unsigned len) {
    if (position >= size)
        return 0;
    return len < size - position ? len : size - position;
}

} // namespace

unsigned PSBMemoryReadStream::Read(unsigned char* dst, unsigned len) {
    unsigned n = available(position_, size_, len);
    if (n == 0)
        return 0;
    std::memcpy(dst, data_ + position_, n);
    position_ += n;
    return n;
}

unsigned PSBMemoryReadStream::Seek(unsigned offset, psb_origin origin) {
    position_ = seekTo(position_, size_, offset, origin);
    return position_;
}

unsigned PSBReadStreamWindow::Read(unsigned char* dst, unsigned len) {
    unsigned n = available(position_, size_, len);
    if (n == 0 || !base_)
        return 0;
    base_->Seek(offset_ + position_, PSB_SEEK_SET);
    unsigned got = base_->Read(dst, n);
    if (got > n)
        got = n;
    position_ += got;
    return got;
}

unsigned PSBReadStreamWindow::Seek(unsigned offset, psb_origin origin) {
    position_ = seekTo(position_, size_, offset, origin);
    return position_;
}
