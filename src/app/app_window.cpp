#include "app/app_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include "app/app.h"
#include "app/platform/overlays.h"

namespace fief::app {

AppWindow::AppWindow(App& app) : app_(app) {
    setObjectName("appWindow");
    setWindowTitle("方寸领地");
    setMinimumSize(360, 640);
    resize(450, 800);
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
    scene_->setGeometry(rect());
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
    page->setGeometry(rect());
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

void AppWindow::resizeEvent(QResizeEvent*) {
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<ErrorBox*>(w) && !w->isWindow())
            w->setGeometry(rect());
}

void AppWindow::closeEvent(QCloseEvent* e) {
    if (quit_confirmed_ || scene_name_ != "page/main") {
        e->accept();
        return;
    }
    e->ignore();
    if (findChild<QMessageBox*>("quitDialog")) return;
    auto* box = new QMessageBox(QMessageBox::Question, "退出确认", "确定要退出游戏吗？",
                                QMessageBox::Yes | QMessageBox::Cancel, this);
    box->setObjectName("quitDialog");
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

}  // namespace fief::app
