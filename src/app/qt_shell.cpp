/*
 * Forwards each request of the core to the attached window, so attach must come first: until then,
 * requests are dropped silently.
 */
#include "app/qt_shell.h"

#include <QDebug>

#include "app/app_window.h"

namespace fief::app {

void QtShell::show_error_message(const std::string& message) {
    if (window_) window_->show_error(message);
}

void QtShell::show_message_box(const std::string& message, const std::string& title) {
    if (window_) window_->show_message(message, title);
}

void QtShell::ask(const std::string& question, std::function<void(bool)> on_answer) {
    // With no window the callback is dropped too, and the caller never gets an answer.
    if (window_) window_->ask(question, std::move(on_answer));
}

void QtShell::set_scene(const std::string& scene) {
    if (window_) window_->set_scene(scene);
}

void QtShell::open_page(const std::string& page, const std::string& arg) {
    if (window_) window_->open_page(page, arg);
}

}  // namespace fief::app
