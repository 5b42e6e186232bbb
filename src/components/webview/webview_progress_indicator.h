#pragma once

#include <QTimer>
#include <QWidget>

// The centred progress indicator of a web view panel while its page is not ready: a brand-blue arc
// turning on the panel's background. It only animates while shown.
class WebviewProgressIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit WebviewProgressIndicator(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};
