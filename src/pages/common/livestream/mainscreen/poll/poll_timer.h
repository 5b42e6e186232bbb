#pragma once

#include "store/app_state.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;

// One labelled value of the teacher's running poll.
class PollDetailItem final : public QWidget {
    Q_OBJECT
public:
    PollDetailItem(const QString& label, const QString& value, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString label() const;
    QString value() const;

private:
    QLabel* m_label;
    QLabel* m_value;
};

// The teacher's countdown of the running poll: the seconds left in a circle, the poll's kind, number,
// options and correct answers, and "Add 10 seconds". "No data" while no poll runs.
class PollTimer final : public QWidget {
    Q_OBJECT
public:
    explicit PollTimer(AppStore& store, QWidget* parent = nullptr);

    QLabel* secondsLabel() const { return m_seconds; }
    PollDetailItem* questionType() const { return m_type; }
    PollDetailItem* questionNumber() const { return m_number; }
    PollDetailItem* noOfOptions() const { return m_options; }
    PollDetailItem* correctOptions() const { return m_correct; }
    QPushButton* addTenSecondsButton() const { return m_add; }
    bool showsNoData() const;

private:
    QPointer<AppStore> m_store;
    QStackedLayout* m_pages;
    QWidget* m_running;
    QLabel* m_noData;
    QLabel* m_seconds;
    PollDetailItem* m_type;
    PollDetailItem* m_number;
    PollDetailItem* m_options;
    PollDetailItem* m_correct;
    QPushButton* m_add;
};
