#include "app/app_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/platform/overlays.h"
#include "core/context/scenes.h"

namespace fief::app {

AppWindow::AppWindow(App& app) : app_(app) {
    setObjectName("appWindow");
    setWindowTitle("方寸领地");
    // Below this the level tags of a 5×4 board overlap the art.
    setMinimumSize(360, 640);
    resize(450, 800);
    // Key presses that no overlay takes end here (the window has the focus when no widget has).
    setFocusPolicy(Qt::StrongFocus);
    register_screens(*this);
}

AppWindow::~AppWindow() = default;

void AppWindow::set_scene(const std::string& name) {
    close_pages();
    if (scene_) {
        scene_->hide();
        scene_->deleteLater();
    }
    scene_ = nullptr;
    scene_name_ = name;
    auto it = scene_factories.find(name);
    if (it == scene_factories.end()) {
        qWarning("no screen named %s", name.c_str());
        return;
    }
    scene_ = it->second(app_, this, {});
    scene_->setGeometry(content_rect());
    scene_->show();
    scene_->lower();
}

void AppWindow::open_page(const std::string& name, const std::string& arg) {
    auto it = page_factories.find(name);
    if (it == page_factories.end()) {
        qInfo("page %s is not available yet", name.c_str());
        return;
    }
    QWidget* page = it->second(app_, this, arg);
    page->setGeometry(place_for(page));
    page->show();
    page->raise();
    std::erase_if(pages_, [](const QPointer<QWidget>& p) { return p.isNull(); });
    pages_.push_back(page);
}

void AppWindow::close_pages() {
    for (auto& p : pages_)
        if (p) {
            p->hide();
            p->deleteLater();
        }
    pages_.clear();
}

void AppWindow::show_error(const std::string& text) {
    new ErrorBox(this, QString::fromStdString(text));
}

void AppWindow::show_message(const std::string& text, const std::string& title) {
    new MessageOverlay(this, QString::fromStdString(text), QString::fromStdString(title));
}

void AppWindow::ask(const std::string& question, std::function<void(bool)> on_answer) {
    new AskOverlay(this, QString::fromStdString(question), std::move(on_answer));
}

namespace {
AskOverlay* oldest_question(const QWidget& window) {
    for (AskOverlay* a : window.findChildren<AskOverlay*>(Qt::FindDirectChildrenOnly))
        if (!a->answered()) return a;
    return nullptr;
}
}  // namespace

bool AppWindow::answer_question(bool yes) {
    AskOverlay* a = oldest_question(*this);
    if (!a) return false;
    a->answer(yes);
    return true;
}

std::string AppWindow::open_question() const {
    const AskOverlay* a = oldest_question(*this);
    return a ? a->message().toStdString() : std::string{};
}

QRect AppWindow::content_rect() const {
    const int w = std::min(width(), kMaxContentWidth);
    return {(width() - w) / 2, 0, w, height()};
}

void AppWindow::resizeEvent(QResizeEvent*) {
    // Text grows with a window larger than the phone-sized default (sizes the style sheet
    // fixes in pixels stay; QT_SCALE_FACTOR scales everything).
    const double scale = std::clamp(std::min(content_rect().width() / 450.0, height() / 800.0), 1.0, 1.5);
    if (std::abs(scale - font_scale_) > 0.02) {
        font_scale_ = scale;
        QFont f = QApplication::font();
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * scale);
        setFont(f);
    }
    // Screens and full-screen pages take the content column; overlays dim the whole
    // window and centre their own panels.
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<ErrorBox*>(w) && !w->isWindow())
            w->setGeometry(place_for(w));
}

QRect AppWindow::place_for(const QWidget* w) const {
    return qobject_cast<const DimLayer*>(w) ? rect() : content_rect();
}

void AppWindow::closeEvent(QCloseEvent* e) {
    if (quit_confirmed_ || scene_name_ != screen::main) {
        app_.save_now();
        e->accept();
        return;
    }
    e->ignore();
    ask_quit();
}

void AppWindow::ask_quit() {
    if (findChild<QMessageBox*>("quitDialog")) return;
    auto* box = new QMessageBox(QMessageBox::Question, "退出确认", "确定要退出游戏吗？",
                                QMessageBox::Yes | QMessageBox::Cancel, this);
    box->setObjectName("quitDialog");
    // The dialog's own colours: the game's light text would stand on the platform's light grey.
    box->setStyleSheet(
        "QMessageBox { background: #f3e6c4; }"
        "QMessageBox QLabel { color: #2a1a05; font-size: 16px; }");
    box->button(QMessageBox::Yes)->setText("确定");
    box->button(QMessageBox::Cancel)->setText("取消");
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this](int result) {
        if (result != QMessageBox::Yes) return;
        quit_confirmed_ = true;
        close();
        QApplication::quit();
    });
    box->open();
}

void AppWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_Back) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    go_back();
}

namespace {
// A page's own way out, as a player would take it.
bool press_way_out(QWidget* w) {
    for (const char* name : {"closeButton", "backButton", "videoSkip"})
        for (auto* b : w->findChildren<QPushButton*>(name))
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
    return false;
}
}  // namespace

void AppWindow::go_back() {
    const QObjectList kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w == scene_ || w->isWindow() || !w->isVisible()) continue;
        if (auto* a = qobject_cast<AskOverlay*>(w)) {
            a->answer(false);
        } else if (auto* m = qobject_cast<MessageOverlay*>(w)) {
            m->close_button()->click();
        } else if (auto* n = qobject_cast<ErrorBox*>(w)) {
            n->expire();
        } else if (auto* layer = qobject_cast<DimLayer*>(w); layer && layer->back_key()) {
            // A page took it as a press beside its panel.
        } else if (auto* inner = w->findChild<DimLayer*>(); inner && inner->isVisible()) {
            // A choice the screen holds open (the intensify draw's offers) must be made.
        } else if (!press_way_out(w)) {
            w->hide();
            w->deleteLater();
        }
        return;
    }
    if (scene_name_ == screen::main || scene_name_ == screen::home) {
        ask_quit();
    } else if (scene_) {
        press_way_out(scene_);
    }
}

}  // namespace fief::app
