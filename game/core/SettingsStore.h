#pragma once
// The engine's stored-settings store as the settings classes use it: a key the store lacks reads
// as the store's default (false, 0, 0.0), and every single-key write is flushed at once.

#include "engine/UserDefault.h"

namespace settingsstore {

inline engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

inline bool readBool(const char* key) {
    return store()->getBoolForKey(key);
}
inline int readInt(const char* key) {
    return store()->getIntegerForKey(key);
}
inline double readDouble(const char* key) {
    return store()->getDoubleForKey(key);
}

inline void writeBool(const char* key, bool v) {
    store()->setBoolForKey(key, v);
    store()->flush();
}
inline void writeInt(const char* key, int v) {
    store()->setIntegerForKey(key, v);
    store()->flush();
}
inline void writeDouble(const char* key, double v) {
    store()->setDoubleForKey(key, v);
    store()->flush();
}

} // namespace settingsstore
