#pragma once

#include "store/app_state.h"

#include <QPointer>
#include <QWidget>

class LiveQuestionAnswer;

// Lays the student's answer box over the video column, 10 pixels from its right and bottom edges, while
// the store holds a poll to answer; it follows the column's size. A new poll while the box shows starts the
// box afresh for it.
class PollViewWidget final : public QWidget {
    Q_OBJECT
public:
    PollViewWidget(AppStore& store, QWidget* videoColumn);

    // The box shown, or null.
    LiveQuestionAnswer* answerBox() const { return m_box; }

    static constexpr int edgeGap = 10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPoll(const PollDataModel& poll);
    void place();

    QPointer<AppStore> m_store;
    QPointer<LiveQuestionAnswer> m_box;
};
