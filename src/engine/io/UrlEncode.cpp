/*
 * Percent-encodes text byte by byte, so a multi-byte character becomes several escapes; the two
 * public functions share one loop and differ only in which bytes they keep.
 */
#include "engine/io/UrlEncode.h"

namespace engine {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The percent sign counts as structure, so text that is already escaped is kept: "%20" stays "%20"
// in UrlEncodePath but becomes "%2520" in UrlEncodeValue.
bool IsStructural(unsigned char c) {
    return std::string_view(":/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

template <class Keep>
std::string Encode(std::string_view text, Keep keep) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c))
            out += ch;
        else
            AppendEscaped(out, c);
    }
    return out;
}
}  // namespace

std::string UrlEncodeValue(std::string_view value) {
    return Encode(value, IsUnreserved);
}

std::string UrlEncodePath(std::string_view url) {
    return Encode(url, [](unsigned char c) { return IsUnreserved(c) || IsStructural(c); });
}

}  // namespace engine
