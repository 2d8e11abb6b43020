/*
 * Parses hex colour text into channels from 0 to 1, leaving the output untouched unless the whole
 * text is valid.
 */
#include "platform/core/Math.h"

#include <cstring>

namespace vf {

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = text[1 + i * 2 + k];
            unsigned d;
            if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
            else return false;
            // The high digit comes first: "f8" gives 15, then 15 * 16 + 8 = 248.
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = {static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f, static_cast<float>(v[2]) / 255.0f,
           static_cast<float>(v[3]) / 255.0f};
    return true;
}

} // namespace vf
