// The first-run guide on the main screen: a banner over the top bar with the
// step's text and a skip button, and a gold frame around the control to use.
// The guide itself lives as long as the window, so it carries over between runs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/guide/guide.h"

class QLabel;
class QPushButton;

namespace fief::app {

class App;

// The window's one guide, with a Qt signal for the banners that show it, and the
// once-only hints after the guide.
class GuideHost : public QObject {
    Q_OBJECT
  public:
    GuideHost(App& app, QObject* parent);
    Guide& guide() { return guide_; }
    // Starts the guide again (the settings' replay); the flag is cleared until it ends again.
    void replay();

  Q_SIGNALS:
    void changed();

  private:
    // After a bout, the first once-only hint that is due (none while the guide runs).
    void give_hint();
    App& app_;
    Guide guide_;
    LifeToken token_;
};

// The host of the app's window, made on first use.
GuideHost& guide_host(App& app);

class GuideBanner : public QWidget {
    Q_OBJECT
  public:
    // On `main` (the main screen); starts the guide on the first run ever.
    GuideBanner(App& app, QWidget* main);

    QLabel* text_label() const { return text_; }
    QPushButton* skip_button() const { return skip_; }
    QWidget* highlight() const { return frame_; }
    // The control the current step points at, or null.
    QWidget* target() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void refresh();
    void place();
    App& app_;
    QWidget* main_;
    QLabel* count_;
    QLabel* text_;
    QPushButton* skip_;
    QWidget* frame_;
};

}  // namespace fief::app
