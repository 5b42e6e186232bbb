#pragma once

#include "store/app_state.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// A thin grey bar filled in blue from the left to a percentage of its width.
class PercentBar final : public QWidget {
    Q_OBJECT
public:
    explicit PercentBar(qint64 percent, QWidget* parent = nullptr);

    qint64 percent() const { return m_percent; }
    QSize sizeHint() const override { return {100, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_percent;
};

// "Poll Result": the share of the class that chose each option of the last poll, in the order received.
class LivePollResult final : public QWidget {
    Q_OBJECT
public:
    explicit LivePollResult(AppStore& store, QWidget* parent = nullptr);

    QList<QWidget*> rows() const { return m_rows; }
    bool showsNoData() const;

private:
    void render(const QList<LeaderBoardAnswerModel>& shares);

    QLabel* m_noData;
    QVBoxLayout* m_list;
    QList<QWidget*> m_rows;
};
