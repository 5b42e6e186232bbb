#pragma once

#include "pages/common/lecture/catalogue_page.h"
#include "pages/teacher/soloclassrecording/solo_detail_app_state.h"
#include "store/app_state.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class AgendaLinesView;
class CardStrip;
class FileBoxComponent;
class QLabel;
class QVBoxLayout;
class SoloRecordingCardWidget;
class VESKHeading;

// The sibling solo classes: "Solo Recording (<topic name>)" when opened by topic, "Solo Recording (all)"
// otherwise, over a strip of lecture cards ("No items" when there are none). Pressing a card opens the
// detail screen of that solo class, by topic, with the same siblings. The strip is as high as a whole
// lecture card with its scroll bar, so every card's "View Details" can be reached.
class SoloAlllectureWidget final : public QWidget {
    Q_OBJECT
public:
    SoloAlllectureWidget(QList<LectureCardModel> lectures, const QString& topicName, bool byTopic,
                         QWidget* parent = nullptr);

    VESKHeading* heading() const { return m_heading; }
    CardStrip* strip() const { return m_strip; }

private:
    QList<LectureCardModel> m_lectures;
    VESKHeading* m_heading;
    CardStrip* m_strip;
};

// The details of one solo class: "Details : ( <topic> )", "Description", "Agenda", "Recordings" (a strip
// of all its recordings, each opening the solo recording player) and "Files/Notes" (its files, four to a
// row on wide windows). Updated in place when new details arrive.
class SoloDetailWidget final : public QFrame {
    Q_OBJECT
public:
    SoloDetailWidget(AppStore& store, const SoloClassDetail& detail, QWidget* parent = nullptr);

    void setDetail(const SoloClassDetail& detail);

    VESKHeading* heading() const { return m_heading; }
    QLabel* descriptionLabel() const { return m_description; }
    AgendaLinesView* agenda() const { return m_agenda; }
    SoloRecordingCardWidget* recordingStrip() const { return m_strip; }
    FileBoxComponent* fileBox() const { return m_files; }

private:
    VESKHeading* m_heading;
    QLabel* m_description;
    AgendaLinesView* m_agenda;
    QVBoxLayout* m_column;
    SoloRecordingCardWidget* m_strip = nullptr;
    QList<SoloClassRoomRecordings> m_recordings;
    FileBoxComponent* m_files;
};

// The detail screen of a solo class: the sibling strip over the solo class's details, with the
// upcoming-classes panel at the right on wide windows. Loads the details once, when first shown; the
// details panel is built then too, inside the window that holds the application store.
class SoloClassDetailsScreen final : public CataloguePage {
    Q_OBJECT
public:
    SoloClassDetailsScreen(SoloDetailStore& store, bool byTopic, QWidget* parent = nullptr);

    // A new screen with its own store for `card`, among the sibling `lectures`; `byTopic` names the
    // strip after the card's topic.
    static QWidget* getScreen(const LectureCardModel& card, bool byTopic, const QList<LectureCardModel>& lectures);

    SoloAlllectureWidget* siblings() const { return m_siblings; }
    // Null until the screen is first shown.
    SoloDetailWidget* details() const { return m_details; }

protected:
    void firstShown() override;

private:
    QPointer<SoloDetailStore> m_store;
    SoloAlllectureWidget* m_siblings;
    QPointer<SoloDetailWidget> m_details;
};
