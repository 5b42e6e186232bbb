#pragma once

#include "pages/common/livestream/mainscreen/poll/question_generate_app_state.h"
#include "pages/common/livestream/models/live_class_socket_models.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Dropdown;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QuestionOption;
class TextFieldDefault;

// The teacher's poll popup "Polls/MCQ/TF": kind, answering time, number of options and the correct answers,
// then "Send". It reads and changes only its own store.
class QuestionGenerate final : public QWidget {
    Q_OBJECT
public:
    QuestionGenerate(QuestionGenerateStore& store, std::function<void(PollDataModel)> onGenerate,
                     QWidget* parent = nullptr);

    // The popup inside a store of its own, created afresh; `onGenerate` receives the finished poll. The
    // caller shows it with showDialog.
    static QWidget* getScreen(std::function<void(PollDataModel)> onGenerate);

    QSize sizeHint() const override;

    Dropdown* typeField() const { return m_type; }
    TextFieldDefault* timeField() const { return m_time; }
    TextFieldDefault* optionsField() const { return m_options; }
    QLabel* correctAnswersErrorLabel() const { return m_correctError; }
    // The chooser of correct answers; null while no options are offered.
    QuestionOption* chooser() const { return m_chooser; }
    QPushButton* sendButton() const { return m_send; }
    QToolButton* closeButton() const { return m_close; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render(const QuestionGenerateAppState& state);
    int sendWidth() const;

    QPointer<QuestionGenerateStore> m_store;
    std::function<void(PollDataModel)> m_onGenerate;
    QToolButton* m_close;
    Dropdown* m_type;
    TextFieldDefault* m_time;
    TextFieldDefault* m_options;
    QLabel* m_chooseLabel;
    QLabel* m_correctError;
    QWidget* m_content;
    QScrollArea* m_scroll;
    QuestionOption* m_chooser = nullptr;
    QPushButton* m_send;
};
