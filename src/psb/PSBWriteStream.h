#pragma once
// Sinks for written images: a byte vector, or a counter of bytes.

#include <vector>

class PSBReadStream;

class PSBWriteStream {
public:
    virtual ~PSBWriteStream() {}
    virtual unsigned Offset() const = 0;
    virtual void Write(const unsigned char* data, unsigned len) = 0;

    void Write(const std::vector<unsigned char>& bytes);
    // Copies the whole source from its start, 8192 bytes at a time.
    void Write(PSBReadStream* src);
};

class PSBBinaryWriteStream : public PSBWriteStream {
public:
    explicit PSBBinaryWriteStream(std::vector<unsigned char>* target) : target_(target) {}

    using PSBWriteStream::Write;
    unsigned Offset() const override { return static_cast<unsigned>(target_->size()); }
    void Write(const unsigned char* data, unsigned len) override;

private:
    std::vector<unsigned char>* target_;
};

class PSBDummyWriteStream : public PSBWriteStream {
public:
    using PSBWriteStream::Write;
    unsigned Offset() const override { return count_; }
    void Write(const unsigned char*, unsigned len) override { count_ += len; }

private:
    unsigned count_ = 0;
};
