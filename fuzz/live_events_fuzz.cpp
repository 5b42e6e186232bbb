// The live class server's events and acknowledgements, decoded from a connection's websocket messages as
// the client decodes them, fed to the handlers that change the store, mixed with the user's own steps
// (a second of the poll countdown, "+10 s", a peer search, the resets of a leave). An event
// `42["name",payload]` goes to the listener of that name; an acknowledgement `43N[payload]` goes to one of the
// acknowledgement handlers, chosen by N. The message lists must keep their bound
// throughout, and a search must keep exactly the matching peers.

#include "fuzz_support.h"

#include "base/platform_services.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "socket/mainsocket/live_class_events.h"
#include "socket/socketio/codec.h"
#include "store/app_state.h"

#include <QCoreApplication>
#include <QPointer>

#include <map>
#include <memory>
#include <stdexcept>

using socketio::Json;

namespace {

class NoCredentials final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> readSecret(QString) override { co_return std::nullopt; }
    QCoro::Task<bool> writeSecret(QString, QString) override { co_return false; }
    QCoro::Task<> deleteSecret(QString) override { co_return; }
};

// The clock only moves when the input says so; nothing here opens a dialog or touches the machine.
class ManualClock final : public PlatformServices {
public:
    QStringList pickFiles(QWidget*, const QStringList&, bool) override { return {}; }
    QString chooseFolder(QWidget*) override { return {}; }
    void copyToClipboard(const QString&) override {}
    bool openWebAddress(const QUrl&) override { return false; }
    QString computerName() override { return {}; }
    QString machineId() override { return {}; }
    CredentialStore& credentialStore() override { return m_credentials; }
    void singleShot(int ms, QObject* context, std::function<void()> fire) override {
        m_timers.emplace(m_now + ms, Timer{context, std::move(fire)});
    }
    // The network never comes and goes here.
    void whenNetworkReturns(QObject*, std::function<void()>) override {}

    // Fires, in order, every timer that falls due within `ms`.
    void advance(int ms) {
        const qint64 until = m_now + ms;
        while (!m_timers.empty() && m_timers.begin()->first <= until) {
            auto due = m_timers.begin();
            m_now = due->first;
            Timer timer = std::move(due->second);
            m_timers.erase(due);
            if (timer.context)
                timer.fire();
        }
        m_now = until;
    }

    void reset() {
        m_timers.clear();
        m_now = 0;
    }

private:
    struct Timer {
        QPointer<QObject> context;
        std::function<void()> fire;
    };
    NoCredentials m_credentials;
    std::multimap<qint64, Timer> m_timers;
    qint64 m_now = 0;
};

ManualClock* clock_ = nullptr;

void acknowledged(AppStore& store, std::int64_t id, const Json& arguments) {
    const Json& ack = mainsocket::firstArgument(arguments);
    switch (id % 5) {
    case 0:
        mainsocket::previewPeersReceived(store, ack);
        break;
    case 1:
        mainsocket::joinAccepted(store, ack);
        break;
    case 2:
        mainsocket::pollStored(store, ack);
        break;
    case 3:
        try {
            mainsocket::ratingTopicRequested(ack);
        } catch (const std::invalid_argument&) {
        }
        break;
    default:
        if (ack.is_object() && ack.value("success", Json()) == Json(true))
            addFileToPreviewData(store, ack.value("data", Json()));
        break;
    }
}

// The user's side of the class, as events whose names begin with "~".
bool userStep(AppStore& store, const std::string& name, const Json& argument) {
    if (name == "~tick") {
        clock_->advance(1000);
    } else if (name == "~increase") {
        increase(store);
    } else if (name == "~search") {
        store.dispatch(peers::UpdateSearchKeyword{
            argument.is_string() ? QString::fromStdString(argument.get<std::string>()) : QString()});
        filteredPeers(store);
        const auto& peers = store.state().peersWidgetAppState;
        if (!peers.searchKeyword.isEmpty()) {
            for (const auto& peer : peers.allPeers)
                FUZZ_CHECK(peers.filteredPeers.contains(peer) ==
                           peer.name.contains(peers.searchKeyword, Qt::CaseInsensitive));
        }
    } else if (name == "~chat") {
        addUserChatMessage(store, QStringLiteral("question"));
        addUserQuestionMessage(store, QStringLiteral("question"));
    } else if (name == "~leave") {
        setPeerInitialData(store);
        setChatInitialData(store);
        setTpStreamInitialData(store);
    } else {
        return false;
    }
    return true;
}

void event(AppStore& store, Json&& arguments) {
    if (!arguments.front().is_string())
        return;
    const std::string name = arguments.front().get<std::string>();
    arguments.erase(arguments.begin());
    if (userStep(store, name, mainsocket::firstArgument(arguments)))
        return;
    for (const auto& listener : mainsocket::storeEvents()) {
        if (name == listener.name)
            listener.handle(store, mainsocket::firstArgument(arguments));
    }
}

void checkBounds(const AppState& state) {
    FUZZ_CHECK(state.chatWidgetAppState.chatMessages.size() <= liveMessageListCap + 1);
    FUZZ_CHECK(state.chatWidgetAppState.questionMessages.size() <= liveMessageListCap + 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    // The handlers' diagnostics would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto clock = std::make_unique<ManualClock>();
    clock_ = clock.get();
    setPlatform(std::move(clock));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clock_->reset();
    {
        AppStore store(appStateReducer, AppState{});
        socketio::Decoder decoder;
        for (const Frame& frame : splitFrames(data, size)) {
            socketio::Decoder::Result result;
            if (frame.binary) {
                result = decoder.addBinary(QByteArrayView(frame.bytes.data(), qsizetype(frame.bytes.size())));
            } else {
                const auto engine = socketio::decodeEngine(frame.bytes);
                if (!engine || engine->type != socketio::EngineType::Message)
                    continue;
                result = decoder.addText(engine->data);
            }
            if (result.status != socketio::Decoder::Status::Complete)
                continue;
            socketio::Packet& packet = result.packet;
            if (packet.type == socketio::PacketType::Event)
                event(store, std::move(packet.data));
            else if (packet.type == socketio::PacketType::Ack && packet.id)
                acknowledged(store, *packet.id, packet.data);
            checkBounds(store.state());
        }
        QCoreApplication::processEvents();
    }
    clock_->reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
