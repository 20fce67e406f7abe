// The core's Shell on the Qt window: overlays, questions, screens and pages.
#pragma once

#include "core/ports/shell.h"

namespace fief::app {

class AppWindow;

class QtShell final : public Shell {
  public:
    void attach(AppWindow* window) { window_ = window; }

    void show_error_message(const std::string& message) override;
    void show_message_box(const std::string& message, const std::string& title) override;
    void ask(const std::string& question, std::function<void(bool)> on_answer) override;
    void set_scene(const std::string& scene) override;
    void open_page(const std::string& page, const std::string& arg) override;

  private:
    AppWindow* window_ = nullptr;
};

}  // namespace fief::app
