#pragma once
// UTF-8 to code points. Malformed bytes become U+FFFD, one per bad byte, so broken text still
// shows where it is broken.

#include <string_view>
#include <vector>

namespace engine::ui {

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

}  // namespace engine::ui
