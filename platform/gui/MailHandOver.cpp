#include "platform/gui/MailHandOver.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

extern char** environ;

namespace {

// "Kunne ikke starte e-postprogrammet for %1."
constexpr UINT kIdsCannotStart = 27160;
// "%1 kan ikke sendes som e-post: det er ikke satt opp noe e-postprogram. ..."
constexpr UINT kIdsNoMailProgram = 27161;
// "%1 kan ikke sendes som e-post: kommandoen %2 mislyktes (avslutningskode %3)."
constexpr UINT kIdsCommandFailed = 27162;
// "%1 kan ikke sendes som e-post: kommandoen %2 ble avbrutt (signal %3)."
constexpr UINT kIdsCommandKilled = 27163;
// How often the command is looked at while it runs.
constexpr int kPollMs = 100;

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string CMailHandOver::FailureMessage(int status, const std::string& mailer, const std::string& file) {
  const std::string name = FileNameOf(file);
  const std::string command = FileNameOf(mailer);
  if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    if (code == 0) return {};
    if (code == kNoMailProgram) return FormatString(kIdsNoMailProgram, {name});
    return FormatString(kIdsCommandFailed, {name, command, std::to_string(code)});
  }
  if (WIFSIGNALED(status))
    return FormatString(kIdsCommandKilled, {name, command, std::to_string(WTERMSIG(status))});
  return {};
}

BOOL CMailHandOver::Start(const std::string& mailer, const std::string& file) {
  std::vector<std::string> words = {mailer, "--attach", file};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, mailer.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    MessageBox(FormatString(kIdsCannotStart, {file}), MB_OK | MB_ICONEXCLAMATION, kIdsCannotStart);
    return FALSE;
  }
  // Looked at now and then until it ends; the process is reaped then. The
  // timer goes with the application, leaving a command that outlives the
  // program running.
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, mailer, file] {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) return;
    timer->stop();
    timer->deleteLater();
    if (done != pid) return;  // reaped elsewhere: nothing to tell
    const std::string message = FailureMessage(status, mailer, file);
    if (!message.empty()) MessageBox(message, MB_OK | MB_ICONEXCLAMATION, kIdsCommandFailed);
  });
  timer->start(kPollMs);
  return TRUE;
}
