#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes every byte except the unreserved ones (letters, digits, "-._~"): for a value
/// placed in a query, so "&", "=" or a space in it can never add or split parameters.
std::string UrlEncodeValue(std::string_view value);

/// Percent-encodes the bytes a URL may not carry as they are (non-ASCII such as Chinese file
/// names, spaces, controls, quotes) and keeps its structure (":/?#[]@!$&'()*+,;=%").
std::string UrlEncodePath(std::string_view url);

}  // namespace engine
