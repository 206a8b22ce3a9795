#pragma once
// Sequential readers over stream bytes: a memory range, or a window into another stream.

typedef int psb_origin;
enum : int { PSB_SEEK_SET = 0, PSB_SEEK_CUR = 1, PSB_SEEK_END = 2 };

class PSBReadStream {
public:
    virtual ~PSBReadStream() {}
    virtual unsigned Size() const = 0;
    // Bytes really read; 0 at or past the end.
    virtual unsigned Read(unsigned char* dst, unsigned len) = 0;
    // The new position; positions are not clamped.
    virtual unsigned Seek(unsigned offset, psb_origin origin) = 0;
};

class PSBMemoryReadStream : public PSBReadStream {
public:
    PSBMemoryReadStream(const unsigned char* data, unsigned size) : data_(data), size_(size) {}

    unsigned Size() const override { return size_; }
    unsigned Read(unsigned char* dst, unsigned len) override;
    unsigned Seek(unsigned offset, psb_origin origin) override;

private:
    const unsigned char* data_;
    unsigned size_;
    unsigned position_ = 0;
};

// Does not own its base stream.
class PSBReadStreamWindow : public PSBReadStream {
public:
    PSBReadStreamWindow(PSBReadStream* base, unsigned offset, unsigned size)
        : base_(base), offset_(offset), size_(size) {}

    unsigned Size() const override { return size_; }
    unsigned Read(unsigned char* dst, unsigned len) override;
    unsigned Seek(unsigned offset, psb_origin origin) override;

private:
    PSBReadStream* base_;
    unsigned offset_;
    unsigned size_;
    unsigned position_ = 0;
};
