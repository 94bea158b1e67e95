/*
 * Compares version texts number by number. CompareVersion has GetVersion split both texts at the
 * dots and convert the parts, then compares from major to patch.
 */
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/RemoteConfig.h"

namespace Brisk {

namespace {
// A whole 32-bit integer, surrounding blanks and a sign allowed; nothing else.
bool ParseInt(std::string_view text, int& out) {
    out = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is dropped here. "+-5" keeps it and is
    // refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return true;
    // from_chars has already stored 12 for a text such as "12a", so the output is cleared again.
    out = 0;
    return false;
}

// Gives at least one part, even for an empty text, so parts[0] exists. "1..2" gives "1", "" and
// "2", and the empty part later fails to convert.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // For the last part dot is npos, and substr cuts the oversized length to what remains.
        parts.push_back(text.substr(start, dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}
}  // namespace

bool RemoteConfig::GetVersion(const std::string& version, int& major, int& minor, int& patch) {
    major = minor = patch = 0;
    const std::vector<std::string_view> parts = SplitKeepingEmpty(version);
    if (!ParseInt(parts[0], major)) return false;
    if (parts.size() == 1) return true;
    if (!ParseInt(parts[1], minor)) return false;
    if (parts.size() == 2) return true;
    return ParseInt(parts[2], patch);
}

int RemoteConfig::CompareVersion(const std::string& version1, const std::string& version2) {
    int a[3], b[3];
    if (!GetVersion(version1, a[0], a[1], a[2]) || !GetVersion(version2, b[0], b[1], b[2])) return -1;
    // The first difference decides: 1.10.0 is higher than 1.9.5 because 10 > 9, and the patch is
    // not looked at.
    for (int i = 0; i < 3; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    return 0;
}

}  // namespace Brisk
