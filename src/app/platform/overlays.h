// The three overlays that carry every message: the error notice that closes
// on a press or by its timer, the message box with an optional title, and the
// yes/no question that answers exactly once.
#pragma once

#include <QFrame>
#include <QTimer>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace fief::app {

// A full-window layer that darkens what lies below it.
class DimLayer : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    // The back key (Escape, Android back) reached this layer first: true when the
    // layer took it. A layer that holds a choice open leaves it to the window.
    virtual bool back_key() { return false; }

  protected:
    void paintEvent(QPaintEvent*) override;
};

class ErrorBox : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kShowMs = 2000;
    ErrorBox(QWidget* window, const QString& text);
    QString text() const;
    const QTimer& timer() const { return timer_; }
    // The display time is over.
    void expire();

  protected:
    // A change of the UI scale while the notice stands: its width follows the text.
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    void dismiss();
    QLabel* label_;
    QTimer timer_;
};

class MessageOverlay : public DimLayer {
    Q_OBJECT
  public:
    MessageOverlay(QWidget* window, const QString& text, const QString& title);
    QLabel* title_label() const { return title_; }
    QLabel* text_label() const { return text_; }
    QPushButton* close_button() const { return close_; }

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QWidget* panel_;
    QLabel* title_;
    QLabel* text_;
    QPushButton* close_;
};

class AskOverlay : public DimLayer {
    Q_OBJECT
  public:
    AskOverlay(QWidget* window, const QString& message, std::function<void(bool)> on_answer);
    QPushButton* yes_button() const { return yes_; }
    QPushButton* no_button() const { return no_; }
    QString message() const;
    // Hands the answer to the caller once and closes.
    void answer(bool yes);
    bool answered() const { return answered_; }

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QWidget* panel_;
    QLabel* message_;
    QPushButton* yes_;
    QPushButton* no_;
    std::function<void(bool)> on_answer_;
    bool answered_ = false;
};

}  // namespace fief::app
