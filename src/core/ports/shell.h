// The core's window on the screens: messages, questions and screen switching.
// The app implements it with Qt; the driver and tests with a recorder.
#pragma once

#include <functional>
#include <string>

namespace fief {

class Shell {
public:
    virtual ~Shell() = default;
    // Short refusal or notice (the error overlay).
    virtual void show_error_message(const std::string& message) = 0;
    // Longer text with a title (the message overlay).
    virtual void show_message_box(const std::string& message, const std::string& title) = 0;
    // Yes/no overlay; the answer arrives later through the callback.
    virtual void ask(const std::string& question, std::function<void(bool)> on_answer) = 0;
    // Replace the top-level screen by the named one ("home/home", "page/main", ...).
    virtual void set_scene(const std::string& scene) = 0;
    // Open a page above the current screen; `arg` names what it shows, if anything.
    virtual void open_page(const std::string& page, const std::string& arg) = 0;
};

}  // namespace fief
