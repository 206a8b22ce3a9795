#pragma once
// Little-endian words assembled byte by byte (images may sit at any address) and the
// header checksum.

inline unsigned psbReadU16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

inline unsigned psbReadU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
}

inline void psbWriteU16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

inline void psbWriteU32(unsigned char* p, unsigned v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Adler-32 (RFC 1950).
inline unsigned psbAdler32(const unsigned char* p, unsigned len) {
    unsigned s1 = 1, s2 = 0;
    for (unsigned i = 0; i < len; ++i) {
        s1 = (s1 + p[i]) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    return (s2 << 16) | s1;
}
