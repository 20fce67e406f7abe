/*
 * Stands in for a rewarded video with a countdown panel and reports its progress as string codes.
 * show_video() either answers once with a failure, or sends 200, then 206 for short videos, and
 * leaves 202 to the overlay. Skipping and running out both go through finish(), so the caller
 * can't tell them apart. Time left comes from the given clock; the timer only decides how often it
 * is read.
 */
#include "app/platform/desktop_ads.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fief::app {

VideoOverlay::VideoOverlay(QWidget* parent, const Clock& clock, std::int64_t length_ms,
                           std::function<void(const std::string&)> on_result)
    : DimLayer(parent),
      clock_(clock),
      start_ms_(clock.now_ms()),
      length_ms_(length_ms),
      on_result_(std::move(on_result)) {
    setObjectName("videoOverlay");
    panel_ = new QWidget(this);
    panel_->setObjectName("videoPanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(panel_);
    auto* title = new QLabel("📺 广告", panel_);
    title->setObjectName("videoTitle");
    title->setAlignment(Qt::AlignCenter);
    countdown_ = new QLabel(panel_);
    countdown_->setAlignment(Qt::AlignCenter);
    countdown_->setObjectName("videoCountdown");
    auto* skip_button = new QPushButton("跳过", panel_);
    skip_button->setObjectName("videoSkip");
    lay->addWidget(title);
    lay->addWidget(countdown_);
    lay->addWidget(skip_button);
    connect(skip_button, &QPushButton::clicked, this, &VideoOverlay::skip);
    timer_ = new QTimer(this);
    timer_->setInterval(250);
    connect(timer_, &QTimer::timeout, this, &VideoOverlay::poll);
    timer_->start();
    poll();
    resize(parent->size());
    show();
    raise();
}

std::int64_t VideoOverlay::remaining_ms() const {
    const std::int64_t left = length_ms_ - (clock_.now_ms() - start_ms_);
    return left < 0 ? 0 : left;
}

void VideoOverlay::poll() {
    if (done_) return;
    const std::int64_t left = remaining_ms();
    // Rounded up to whole seconds: 29001 ms shows 30 and 1 ms still shows 1, so 0 appears only at
    // the end.
    countdown_->setText(QString("模拟视频播放中，剩余 %1 秒").arg((left + 999) / 1000));
    if (left == 0) finish();
}

void VideoOverlay::skip() {
    finish();
}

void VideoOverlay::finish() {
    if (done_) return;
    // Set first, since deleteLater() leaves the object alive until the event loop runs and a
    // second call must not report again.
    done_ = true;
    timer_->stop();
    hide();
    deleteLater();
    // Moved to a local so the callback doesn't run from a member of the overlay that is going
    // away.
    auto cb = std::move(on_result_);
    qInfo("rewarded video: result 202 after %lld ms", static_cast<long long>(clock_.now_ms() - start_ms_));
    if (cb) cb("202");
}

void VideoOverlay::resizeEvent(QResizeEvent*) {
    // At least 20 pixels stay free on each side: a width of 360 gives a 320 panel, a width of 450
    // gives 360.
    const int w = std::min(width() - 40, 360);
    panel_->setGeometry((width() - w) / 2, height() / 2 - 90, w, 180);
}

DesktopAdService::DesktopAdService(const Clock& clock) : clock_(clock) {}

void DesktopAdService::show_video(const std::string& placement_id, int count,
                                  std::function<void(const std::string&)> on_result) {
    qInfo("rewarded video: request for %s, count %d", placement_id.c_str(), count);
    // One video at a time; a set fail_code takes precedence over the default failure text.
    if (!fail_code.empty() || !host_ || current_) {
        const std::string code = !fail_code.empty() ? fail_code : std::string("500 视频无法播放");
        qInfo("rewarded video: result %s", code.c_str());
        on_result(code);
        delivered.emit();
        return;
    }
    qInfo("rewarded video: result 200");
    on_result("200");
    if (length_ms <= 25000) {
        qInfo("rewarded video: result 206");
        on_result("206");
    }
    current_ = new VideoOverlay(host_, clock_, length_ms,
                                [this, cb = std::move(on_result)](const std::string& code) {
                                    cb(code);
                                    delivered.emit();
                                });
    delivered.emit();
}

}  // namespace fief::app
