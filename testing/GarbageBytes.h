#pragma once

#include <QByteArray>

// 4 KiB of bytes of no format at all, the same for the same seed (xorshift32).
inline QByteArray GarbageBytes(quint32 seed)
{
    QByteArray bytes;
    quint32 x = seed;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.append(static_cast<char>(x & 0xFF));
    }
    return bytes;
}
