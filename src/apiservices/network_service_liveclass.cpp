// One live class in full, by its room id: the room preview and the lecture detail.

#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

ApiCall<LiveClassPreviewResponseModel> NetworkService::getRoomPreviewData(QString roomId) {
    co_return co_await callApi<LiveClassPreviewResponseModel>(
        m_network,
        bodiless("GET", classAddress("/schedule-live-class/get-details/" + pathSegment(roomId)),
                 authorization()),
        Expected::classOk);
}

// Addressed by the room id, although the path names a lecture id.
ApiCall<LectureDetailByRoomIdResponseModel> NetworkService::getLecturesDetailByRoomId(QString roomId) {
    co_return co_await callApi<LectureDetailByRoomIdResponseModel>(
        m_network,
        bodiless("GET", classAddress("/lecture/get-lecture-by-id/" + pathSegment(roomId)), authorization()),
        Expected::classOk);
}
