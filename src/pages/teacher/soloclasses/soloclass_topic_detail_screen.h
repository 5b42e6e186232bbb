#pragma once

#include "pages/common/lecture/catalogue_page.h"
#include "pages/teacher/soloclasses/soloclasses_app_state.h"
#include "store/app_state.h"

#include <QFrame>
#include <QPointer>

class CardStrip;
class FileBoxComponent;
class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SoloRecordingCardWidget;
class VESKCard;
class VESKHeading;

// The topics strip of the solo class topics page: "Solo Recording" with the "Solo record" button, and a
// row of every topic ("No items" when there are none); "View Details" on a topic shows that topic below.
class SoloclassroomTopicsWidgets final : public QFrame {
    Q_OBJECT
public:
    SoloclassroomTopicsWidgets(AppStore& appStore, SoloclassTopicDetailStore& store,
                               QWidget* parent = nullptr);

    QPushButton* soloRecordButton() const { return m_soloRecord; }
    CardStrip* strip() const { return m_strip; }
    QList<VESKCard*> cards() const;

    static constexpr int stripHeight = 230;

signals:
    // The "Solo record" button was pressed: a new solo class is to be scheduled.
    void soloRecordRequested();

private:
    QPushButton* m_soloRecord;
    CardStrip* m_strip;
};

// The shown topic: its name, its built-in description beside the fixed agenda (one above the other on
// narrow windows), its solo recordings and its files.
class SoloclassroomDescriptionWidgets final : public QFrame {
    Q_OBJECT
public:
    SoloclassroomDescriptionWidgets(AppStore& appStore, SoloclassTopicDetailStore& store,
                                    QWidget* parent = nullptr);

    // The five lines every topic's agenda shows.
    static const QStringList& agendaLines();

    VESKHeading* heading() const { return m_heading; }
    QLabel* descriptionLabel() const { return m_description; }
    QList<QLabel*> agendaLabels() const { return m_agenda; }
    SoloRecordingCardWidget* recordings() const { return m_recordings; }
    FileBoxComponent* fileBox() const { return m_files; }
    // Whether the description and the agenda stand side by side.
    bool sideBySide() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTopic(const VESKCardModel& topic);
    void showDetails(const TransformedModelData& details);
    void updateArrangement();

    VESKHeading* m_heading;
    QLabel* m_description;
    QList<QLabel*> m_agenda;
    QBoxLayout* m_about;
    QVBoxLayout* m_column;
    SoloRecordingCardWidget* m_recordings;
    FileBoxComponent* m_files;
    QPointer<QWidget> m_window;
};

// The solo class topics page, opened on a topic card (an empty card opens it on the first topic): the topics
// strip above the shown topic, and on wide windows the upcoming classes beside them. It loads the topics
// and the shown topic's details when it is created.
class SoloclassTopicDetailScreen final : public CataloguePage {
    Q_OBJECT
public:
    SoloclassTopicDetailScreen(AppStore& appStore, SoloclassTopicDetailStore& store,
                               QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore, const VESKCardModel& topic);

    SoloclassroomTopicsWidgets* topics() const { return m_topics; }
    SoloclassroomDescriptionWidgets* description() const { return m_description; }

protected:
    void firstShown() override {}

private:
    SoloclassroomTopicsWidgets* m_topics;
    SoloclassroomDescriptionWidgets* m_description;
};
