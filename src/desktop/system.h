#pragma once

#include <future>
#include <string>
#include <string_view>

namespace shop::desktop {

/// The user's language by its English name, or "Unknown".
std::string SystemLanguage();
/// The same for a locale's name, such as "zh_CN.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

/// Whether `link` is a web, store or file address with no control or direction marks. Anything else could be
/// taken for an option by the program that opens it, or show as another address than it is.
bool IsOpenableLink(std::string_view link);
/// Hands the link to the desktop's opener, which finds the user's browser, and answers whether it could. No
/// shell sees it.
std::future<bool> OpenLink(const std::string& link);

}  // namespace shop::desktop
