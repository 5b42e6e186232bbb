/*
 * Computes the upload popup's next state from the current one and a single action. The state comes
 * in by value, is changed in place and returned, so the caller's copy stays as it was.
 */
#include "pages/teacher/uploads/upload_class_file_app_state.h"

namespace uploadclassfile {

namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace

UploadClassFileAppState uploadClassFileReducer(UploadClassFileAppState state,
                                               const UploadClassFileAction& action) {
    std::visit(Overloaded{
                   [&](const UpdateLiveClassPickedFiles& a) { state.pickedFiles = a.value; },
                   [&](const UpdateLiveClassPickedFilesName& a) { state.pickedFilesName = a.value; },
                   [&](const RemoveLiveClassFile& a) {
                       // Names and files are separate lists, so a removal must clean both; every
                       // entry with that name goes, duplicates included.
                       state.pickedFilesName.removeAll(a.value);
                       state.pickedFiles.removeIf(
                           [&a](const UploadFile& file) { return file.name == a.value; });
                   },
                   [&](const UpdateIsLoading& a) { state.isLoading = a.value; },
               },
               action);
    return state;
}

} // namespace uploadclassfile
