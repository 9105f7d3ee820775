/*
 * Shares a text through the clipboard first and then through the wrapped sheet.
 */
#include "app/ClipboardShare.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace app {

bool ClipboardShareSheet::share(const std::string& subject, const std::string& text) {
    const std::string all = subject.empty() ? text : subject + "\n\n" + text;
    bool copied = SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(all.c_str()) == 0;
    if (copied) engine::Log::info("share: copied to the clipboard");
    // Runs even after a successful copy; joining the calls with `||` would skip it.
    const bool written = files_ && files_->share(subject, text);
    return copied || written;
}

} // namespace app
