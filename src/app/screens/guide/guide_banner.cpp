/*
 * Keeps the guide's state in one GuideHost per window and draws it through a GuideBanner on the
 * main screen. The guide reports a change through on_change; the host saves the finished flag if
 * needed and emits changed(), on which the banner runs refresh() and then place(). The banner also
 * filters the main screen's events, to follow its size and layout. After a bout, the host may show
 * a hint, but not while the guide is active.
 */
#include "app/screens/guide/guide_banner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/app_window.h"
#include "app/widgets/ui_text.h"
#include "core/game/services.h"
#include "core/guide/hints.h"

namespace fief::app {

namespace {
// The guide has been seen for good: the flag goes to the settings file.
void mark_done(App& app) {
    SaveGameManager& saves = app.services().save_game_manager;
    // on_change calls this on any change after the end, so the settings file is written only the
    // first time.
    if (saves.prefs.guide_done) return;
    saves.prefs.guide_done = true;
    saves.save_config();
}
}  // namespace

GuideHost::GuideHost(App& app, QObject* parent) : QObject(parent), app_(app), guide_(app.services().event_manager) {
    setObjectName("guideHost");
    guide_.on_change = [this] {
        // The flag is stored before the signal goes out, so listeners already see the final
        // setting.
        if (guide_.done()) mark_done(app_);
        Q_EMIT changed();
    };
    // Looked at once the bout has finished, so the board is the one the player sees.
    app.services().event_manager.enroll(EventId::NEXT_BOUT, token_, [this](const EventArgs&) {
        QMetaObject::invokeMethod(this, [this] { give_hint(); }, Qt::QueuedConnection);
    });
}

void GuideHost::give_hint() {
    GameMainData* run = current_run();
    SaveGameManager& saves = app_.services().save_game_manager;
    if (!run || run->run_over || guide_.active()) return;
    if (auto text = next_hint(*run, saves.prefs.hints_shown)) {
        // Written as soon as there is a text, before the message box opens.
        saves.save_config();
        app_.services().game.show_message_box(*text, "提示");
    }
}

void GuideHost::replay() {
    SaveGameManager& saves = app_.services().save_game_manager;
    // Must be cleared for mark_done() to save the end of the replay. As it is saved before the
    // start, a replay broken off by closing the program leaves the guide due at the next launch.
    saves.prefs.guide_done = false;
    saves.save_config();
    guide_.start();
}

GuideHost& guide_host(App& app) {
    // The object name set in the constructor is the key: renaming it in one place would create
    // another host on each call. The window is the parent and deletes the host.
    if (auto* h = app.window().findChild<GuideHost*>("guideHost", Qt::FindDirectChildrenOnly)) return *h;
    return *new GuideHost(app, &app.window());
}

GuideBanner::GuideBanner(App& app, QWidget* main) : QWidget(main), app_(app), main_(main) {
    setObjectName("guideBanner");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#guideBanner { background: rgba(30, 20, 6, 235); border: 2px solid #f0c050; border-radius: 10px; }"
                  "#guideBanner QLabel { color: #fff3d0; }"
                  "#guideCount { color: #f0c050; font-weight: bold; }"
                  "#guideSkip { background: #5a3408; color: #fff3d0; border: 1px solid #f0c050;"
                  " border-radius: 6px; padding: 2px 8px; }");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 6, 10, 6);
    lay->setSpacing(2);
    auto* head = new QHBoxLayout;
    count_ = new QLabel(this);
    count_->setObjectName("guideCount");
    head->addWidget(count_, 1);
    skip_ = new QPushButton("跳过引导", this);
    skip_->setObjectName("guideSkip");
    head->addWidget(skip_);
    lay->addLayout(head);
    text_ = new QLabel(this);
    text_->setObjectName("guideText");
    text_->setWordWrap(true);
    lay->addWidget(text_);

    // A child of the main screen, not of the banner, because it must lie over controls outside the
    // banner's area. Mouse events pass through it to the control below.
    frame_ = new QWidget(main);
    frame_->setObjectName("guideHighlight");
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_->setAttribute(Qt::WA_StyledBackground);
    frame_->setStyleSheet("#guideHighlight { background: transparent; border: 3px solid #ffd040; border-radius: 8px; }");
    frame_->hide();

    GuideHost& host = guide_host(app_);
    connect(&host, &GuideHost::changed, this, &GuideBanner::refresh);
    connect(skip_, &QPushButton::clicked, this, [&host] { host.guide().skip(); });
    main->installEventFilter(this);
    // A guide already under way is not restarted, so a banner made for a later run goes on at the
    // current step; refresh() then shows it even if no change is signalled. The labels and frame
    // must exist by now.
    if (!app_.services().save_game_manager.prefs.guide_done && !host.guide().active()) host.guide().start();
    refresh();
}

QWidget* GuideBanner::target() const {
    const GuideStep* s = guide_host(app_).guide().step();
    if (!s) return nullptr;
    // "name#N": the N-th control of that name, in the order the screen made them.
    std::string name = s->target;
    int index = 0;
    if (const auto hash = name.find('#'); hash != std::string::npos) {
        // The index counts from zero: "card#2" means the third "card", and a name without "#" the
        // first. A number must follow the "#", since std::stoi throws otherwise. An index past the
        // end gives null.
        index = std::stoi(name.substr(hash + 1));
        name.resize(hash);
    }
    const auto found = main_->findChildren<QWidget*>(QString::fromStdString(name));
    return index < found.size() ? found[index] : nullptr;
}

void GuideBanner::refresh() {
    const Guide& g = guide_host(app_).guide();
    const GuideStep* s = g.step();
    if (!s) {
        hide();
        // Hiding the banner does not hide the frame, which is its sibling.
        frame_->hide();
        return;
    }
    count_->setText(QString("新手引导 %1/%2").arg(g.index() + 1).arg(guide_steps().size()));
    text_->setText(q(s->text));
    show();
    raise();
    // Must follow show(), as place() returns at once for a hidden banner.
    place();
}

void GuideBanner::place() {
    if (isHidden()) return;
    // Over the top bar: the board, the buttons and the bottom bar stay free to use.
    const int w = std::min(main_->width() - 16, 560);
    const int h = std::max(heightForWidth(w), sizeHint().height());
    // Centred, 8 pixels from the sides until the cap of 560: a screen 400 wide gives w = 384 and x
    // = 8, one 1000 wide gives 560 and 220.
    setGeometry((main_->width() - w) / 2, 6, w, h);
    raise();
    if (QWidget* t = target(); t && t->isVisible()) {
        const QRect r(t->mapTo(main_, QPoint(0, 0)), t->size());
        // The margin equals the 3-pixel border, so the border runs around the control without
        // covering it: 100 × 40 at (10, 20) gets a frame of 106 × 46 at (7, 17).
        frame_->setGeometry(r.adjusted(-3, -3, 3, 3));
        frame_->show();
        frame_->raise();
    } else {
        frame_->hide();
    }
}

bool GuideBanner::eventFilter(QObject* watched, QEvent* e) {
    if (watched == main_ && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest ||
                             e->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, e);
}

}  // namespace fief::app
