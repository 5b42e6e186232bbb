# Build-time settings of the client. The defaults point every remote party at the local platform simulator
# (one port of 127.0.0.1, each party under its own path prefix) with development credentials that only the
# simulator accepts; a real build passes the real values with -D.
set(VESK_SIMULATOR_PORT 8787 CACHE STRING "Port of the local platform simulator")
set(_sim "http://127.0.0.1:${VESK_SIMULATOR_PORT}")

set(VESK_CLASS_SERVICE_BASE_URL "${_sim}/" CACHE STRING "Class service base address (ends in /)")
set(VESK_ACCOUNT_SERVICE_PREFIX "${_sim}/account" CACHE STRING "Account service address prefix")
set(VESK_VIDEO_SERVICE_API_BASE_URL "${_sim}/video" CACHE STRING "Video service API base address")
set(VESK_EXAM_PORTAL_BASE_URL "${_sim}/exam" CACHE STRING "Exam portal base address (no closing /)")
set(VESK_PUBLIC_WEBSITE_URL "${_sim}/website/" CACHE STRING "Public website address")
set(VESK_APPLICATION_SECRET "simdevSecretKeyForLocalUse2026ab" CACHE STRING
    "Application secret sent to the account service (32 letters and digits)")
set(VESK_VIDEO_SERVICE_TOKEN "b0d530e523a65e90a09e2b709df7e97badb4bf51000c4dc370d60f0e04346184" CACHE STRING
    "Video service API token (64 hexadecimal digits)")
set(VESK_ORGANISATION_CODE "vsk7dv" CACHE STRING "Video service organisation code (six characters)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings_defaults.h.in
               ${CMAKE_BINARY_DIR}/generated/config/settings_defaults.h @ONLY)
