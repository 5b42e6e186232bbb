/*
 * Builds the poll popup's form and keeps it in step with its store. Edits go one way: a field's
 * callback changes the store, and the subscription at the end of the constructor passes the new
 * state to render, which sets errors, visibility and the option chooser. Send hands over to
 * questionGenerateapi, which checks the state and calls onGenerate. The preferred width is worked
 * out from the window, because the Send button scales with it.
 */
#include "pages/common/livestream/mainscreen/poll/question_generate.h"

#include "base/base_screen.h"
#include "base/overlay.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "pages/common/livestream/mainscreen/poll/poll_options.h"
#include "pages/common/livestream/mainscreen/poll/question_generate_actions.h"
#include "pages/common/livestream/mainscreen/poll/question_option.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int contentWidth = 200;
constexpr int scrollHeight = 350;
constexpr int margin = 24;

// With zeroIsEmpty a 0 leaves the field blank; without it 0 is written as "0". A missing value is
// blank either way.
QString wholeNumberText(const std::optional<qint64>& value, bool zeroIsEmpty) {
    if (!value || (zeroIsEmpty && *value == 0))
        return QString();
    return QString::number(*value);
}

} // namespace

QuestionGenerate::QuestionGenerate(QuestionGenerateStore& store, std::function<void(PollDataModel)> onGenerate,
                                   QWidget* parent)
    : QWidget(parent), m_store(&store), m_onGenerate(std::move(onGenerate)) {
    setObjectName(QStringLiteral("QuestionGenerate"));
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(QStringLiteral("Polls/MCQ/TF"));
    // Used only for the first text of the two number fields. render never writes their text back,
    // so it cannot disturb typing.
    const QuestionGenerateAppState& initial = store.state();

    auto* title = new QLabel(QStringLiteral("Polls/MCQ/TF"), this);
    title->setObjectName(QStringLiteral("questionGenerateTitle"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("questionGenerateClose"));
    m_close->setIcon(QIcon(QStringLiteral(":/icons/close.svg")));
    m_close->setIconSize(QSize(20, 20));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_close);

    // No parent yet: the scroll area takes ownership in setWidget below.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("questionGenerateContent"));
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_type = new Dropdown(
        pollList(), std::nullopt, QString(),
        [this](const QString& kind) {
            if (m_store)
                chooseQuestionType(*m_store, kind);
        },
        QStringLiteral("Select type..."), m_content);
    m_time = new TextFieldDefault(
        wholeNumberText(initial.time, true), QString(),
        [this](const QString& text) {
            // Text that is no whole number is dispatched as no value, which questionGenerateapi
            // answers with "Please enter time" on Send.
            if (m_store)
                m_store->dispatch(questiongenerate::UpdateTime{readWholeNumber(text)});
        },
        QStringLiteral("Enter timer in seconds"), true, m_content);
    m_options = new TextFieldDefault(
        wholeNumberText(initial.noOfOptions, false), QString(),
        [this](const QString& text) {
            if (m_store)
                changeNoOfOptions(*m_store, text);
        },
        QStringLiteral("Select no. of options"), true, m_content);
    m_chooseLabel = new QLabel(QStringLiteral("Select correct answer"), m_content);
    m_chooseLabel->setObjectName(QStringLiteral("questionGenerateChooseLabel"));
    m_correctError = new QLabel(m_content);
    m_correctError->setObjectName(QStringLiteral("questionGenerateError"));
    m_correctError->setWordWrap(true);
    column->addWidget(m_type);
    column->addWidget(m_time);
    column->addWidget(m_options);
    column->addWidget(m_chooseLabel);
    column->addWidget(m_correctError);
    column->addStretch(1);

    auto* scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("questionGenerateScroll"));
    scroll->setWidget(m_content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar's width is added to the content's, so the 200 pixels of content stay uncovered when
    // the vertical bar appears.
    scroll->setFixedSize(contentWidth + scroll->verticalScrollBar()->sizeHint().width(), scrollHeight);
    m_content->setFixedWidth(contentWidth);

    m_send = new QPushButton(QStringLiteral("Send"), this);
    m_send->setObjectName(QStringLiteral("questionGenerateSend"));
    m_send->setAccessibleName(QStringLiteral("Send"));
    m_send->setCursor(Qt::PointingHandCursor);
    // m_onGenerate is passed as a copy and stays usable, so Send can be pressed again after a
    // failed attempt.
    connect(m_send, &QPushButton::clicked, this, [this] { questionGenerateapi(this, m_onGenerate); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, 16, margin, margin);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(scroll, 0, Qt::AlignHCenter);
    layout->addWidget(m_send, 0, Qt::AlignHCenter);

    // Subscribed last, because render uses the widgets made above.
    store.select(this, [](const QuestionGenerateAppState& state) { return state; },
                 [this](const QuestionGenerateAppState& state) { render(state); });
}

QWidget* QuestionGenerate::getScreen(std::function<void(PollDataModel)> onGenerate) {
    // The factory gets a holder from which findStore reaches the new store. The result is
    // dereferenced, so the store has to exist before the factory is called.
    return getBaseScreen<QuestionGenerateAppState>(
        questiongenerate::questionGenerateStateReducer, QuestionGenerateAppState{},
        [onGenerate = std::move(onGenerate)](QWidget* holder) {
            return new QuestionGenerate(*findStore<QuestionGenerateAppState>(holder), onGenerate, holder);
        });
}

void QuestionGenerate::render(const QuestionGenerateAppState& state) {
    m_type->setSelectedValue(state.questionType.isEmpty() ? std::nullopt : std::optional<QString>(state.questionType));
    m_type->setErrorText(state.questionTypeError);
    m_time->setErrorText(state.timeError);
    // True/false has a fixed pair of options, so the number field is hidden for it.
    m_options->setVisible(state.questionType != QStringLiteral("tf"));
    m_options->setErrorText(state.noOfOptionsError);
    const bool offered = !state.dropdownItem.isEmpty();
    m_chooseLabel->setVisible(offered);
    m_correctError->setText(state.correctAnswersError);
    m_correctError->setVisible(!state.correctAnswersError.isEmpty());
    const qint64 noOfOptions = state.noOfOptions.value_or(0);
    if (!offered) {
        // Resetting the pointer makes the next offered list build a new chooser and keeps
        // chooser() from returning a dead widget.
        delete m_chooser;
        m_chooser = nullptr;
    } else if (m_chooser) {
        m_chooser->setOptions(state.questionType, noOfOptions, state.dropdownItem);
    } else {
        m_chooser = new QuestionOption(
            state.questionType, noOfOptions, state.dropdownItem,
            [this](QList<QString> chosen) {
                if (m_store)
                    m_store->dispatch(questiongenerate::UpdateCorrectAnswers{std::move(chosen)});
            },
            m_content);
        // Under the error text, above the closing stretch.
        auto* column = static_cast<QVBoxLayout*>(m_content->layout());
        // With five widgets and the stretch, count() is 6; inserting at 5 moves the stretch to the
        // end.
        column->insertWidget(column->count() - 1, m_chooser);
    }
}

int QuestionGenerate::sendWidth() const {
    return window() == this ? width() / 5 : window()->width() / 5;
}

// In a window 1500 wide the button wants 300; if the scroll area is narrower, the hint is 300 + 2
// × 24 = 348. The height is the layout's own.
QSize QuestionGenerate::sizeHint() const {
    // The width follows the window (the Send button is a fifth of it), never the button's last width.
    return {std::max(m_scroll->width(), sendWidth()) + 2 * margin, QWidget::sizeHint().height()};
}

void QuestionGenerate::resizeEvent(QResizeEvent* event) {
    // The cap keeps the button within the side margins while the popup is narrower than its hint:
    // at width 248 it gets at most 200.
    m_send->setFixedWidth(std::min(sendWidth(), width() - 2 * margin));
    QWidget::resizeEvent(event);
}
