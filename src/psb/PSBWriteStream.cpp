#include "psb/PSBWriteStream.h"

#include "psb/PSBReadStream.h"

void PSBWriteStream::Write(const std::vector<unsigned char>& bytes) {
    if (!bytes.empty())
        Write(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void PSBWriteStream::Write(PSBReadStream* src) {
    if (!src)
        return;
    src->Seek(0, PSB_SEEK_SET);
    unsigned char chunk[8192];
    for (;;) {
        unsigned n = src->Read(chunk, sizeof chunk);
        if (n == 0)
            break;
        Write(chunk, n);
    }
}

void PSBBinaryWriteStream::Write(const unsigned char* data, unsigned len) {
    if (len)
        target_->insert(target_->end(), data, data + len);
}
