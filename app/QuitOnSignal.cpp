#include "app/QuitOnSignal.h"

#include <csignal>

#include "platform/core/Engine.h"

namespace cp {

namespace {
volatile std::sig_atomic_t received = 0;

// Only notes the signal: saving is no work for a signal handler.
extern "C" void Note(int signal) { received = signal; }
}  // namespace

void QuitOnSignal::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitOnSignal::Received() { return received; }

void QuitOnSignal::Update() {
    if (int signal = Received()) engine().Quit(128 + signal);
}

}  // namespace cp
