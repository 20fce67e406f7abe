// The rewarded video on the desktop: an overlay that plays for its time with a
// countdown. It reports "200" and "206" when it starts and "202" when it ends or
// is skipped; with a failure code set it reports that code instead.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/platform/overlays.h"
#include "core/ports/ad_service.h"
#include "core/ports/clock.h"
#include "core/util/signal.h"

class QLabel;
class QTimer;

namespace fief::app {

class VideoOverlay : public DimLayer {
    Q_OBJECT
  public:
    VideoOverlay(QWidget* parent, const Clock& clock, std::int64_t length_ms,
                 std::function<void(const std::string&)> on_result);
    // Reads the clock: updates the countdown and finishes when the time is up.
    void poll();
    // The skip button: the video ends before its time.
    void skip();
    std::int64_t remaining_ms() const;

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    void finish();
    const Clock& clock_;
    std::int64_t start_ms_;
    std::int64_t length_ms_;
    std::function<void(const std::string&)> on_result_;
    QLabel* countdown_;
    QWidget* panel_;
    QTimer* timer_;
    bool done_ = false;
};

class DesktopAdService final : public AdService {
  public:
    explicit DesktopAdService(const Clock& clock);
    void set_host(QWidget* host) { host_ = host; }
    void show_video(const std::string& placement_id, int count,
                    std::function<void(const std::string& code)> on_result) override;

    // Length of the simulated video; a "206" video asks for 12 s.
    std::int64_t length_ms = 13000;
    // When not empty, every request fails with this code ("500…").
    std::string fail_code;
    VideoOverlay* current() const { return current_; }
    // Raised after every result has been delivered, so screens can redraw.
    Signal<> delivered;

  private:
    const Clock& clock_;
    QPointer<QWidget> host_;
    QPointer<VideoOverlay> current_;
};

}  // namespace fief::app
