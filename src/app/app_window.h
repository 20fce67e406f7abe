// The one window: the top-level screen at the bottom, pages above it, overlays
// above everything. Replaced screens are deleted at the end of the frame.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

namespace fief::app {

class App;

class AppWindow : public QWidget {
    Q_OBJECT
  public:
    using Factory = std::function<QWidget*(App& app, QWidget* parent, const std::string& arg)>;

    explicit AppWindow(App& app);
    ~AppWindow() override;

    void set_scene(const std::string& name);
    void open_page(const std::string& name, const std::string& arg);
    void show_error(const std::string& text);
    void show_message(const std::string& text, const std::string& title);
    void ask(const std::string& question, std::function<void(bool)> on_answer);
    // The oldest open yes/no question: answering it (false when none is open) and its text.
    bool answer_question(bool yes);
    std::string open_question() const;

    // Escape and the phone's back key: close the topmost overlay or page; on the main
    // and home screens ask before quitting; on the end screens go home.
    void go_back();
    // The close request's question, "确定要退出游戏吗？"; confirming ends the program.
    void ask_quit();
    // The content column: the whole window up to kMaxContentWidth, centred beyond it.
    static constexpr int kMaxContentWidth = 640;
    QRect content_rect() const;
    // Where a screen, page or overlay goes in the window.
    QRect place_for(const QWidget* w) const;

    QWidget* scene() const { return scene_; }
    const std::string& scene_name() const { return scene_name_; }
    // The newest open page of a type, or null.
    template <class T>
    T* page() const {
        for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
            if (auto* p = qobject_cast<T*>(it->data())) return p;
        return nullptr;
    }
    template <class T>
    T* scene_as() const {
        return qobject_cast<T*>(scene_.data());
    }
    // Pages register here (the secondary screens of a run add theirs).
    std::map<std::string, Factory> scene_factories;
    std::map<std::string, Factory> page_factories;

  protected:
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    void close_pages();
    App& app_;
    QPointer<QWidget> scene_;
    std::string scene_name_;
    std::vector<QPointer<QWidget>> pages_;
    bool quit_confirmed_ = false;
    double font_scale_ = 1;
};

// The screens of the front end, by the names the core uses.
void register_screens(AppWindow& window);

}  // namespace fief::app
