// A Shell that records what the game showed and holds the open question until
// it is answered: the driver and the tests use it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ports/shell.h"

namespace fief {

class RecordingShell final : public Shell {
public:
    struct Message {
        std::string kind;  // "error", "box" or "question"
        std::string text;
        std::string title;
    };

    void show_error_message(const std::string& message) override { messages.push_back({"error", message, {}}); }
    void show_message_box(const std::string& message, const std::string& title) override {
        messages.push_back({"box", message, title});
    }
    void ask(const std::string& question, std::function<void(bool)> on_answer) override {
        messages.push_back({"question", question, {}});
        questions.push_back({question, std::move(on_answer)});
    }
    void set_scene(const std::string& scene) override { scenes.push_back(scene); }
    void open_page(const std::string& page, const std::string& arg) override { pages.push_back(page + (arg.empty() ? "" : " " + arg)); }

    bool has_question() const { return !questions.empty(); }
    std::string question() const { return questions.empty() ? std::string{} : questions.front().text; }
    // Answers the oldest open question; false when none is open.
    bool answer(bool yes) {
        if (questions.empty()) return false;
        auto cb = std::move(questions.front().on_answer);
        questions.pop_front();
        if (cb) cb(yes);
        return true;
    }
    // Drops every open question unanswered, as closing its overlay does.
    void close_questions() { questions.clear(); }
    void clear_log() {
        messages.clear();
        scenes.clear();
        pages.clear();
    }

    std::vector<Message> messages;
    std::vector<std::string> scenes;
    std::vector<std::string> pages;

private:
    struct Question {
        std::string text;
        std::function<void(bool)> on_answer;
    };
    std::deque<Question> questions;
};

}  // namespace fief
