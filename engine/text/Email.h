// The e-mail address check of the account forms.
#pragma once

#include <string_view>

namespace engine {

// Whether `text` matches ^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$ where \w is a letter, mark, digit or
// connector of any script (so Vietnamese letters count as word characters).
bool isValidEmail(std::string_view text);

} // namespace engine
