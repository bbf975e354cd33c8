#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// A folder of its own for one test, gone afterwards.
class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/cp-program-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path;
};

// The real program run as a player's session or a script runs it: its exit
// status and what it printed on each stream.
struct ProgramRun {
    static constexpr int kKilledBy = 1000;
    int status = -1;  // the exit status; kKilledBy + the signal when a signal killed it
    std::string out, err;

    // The lines of `text`.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Runs `cmd` in a shell that becomes the program (`exec`), so a signal reaches the program itself.
    // Variables for the program go through `env`, which becomes it in turn.
    static pid_t Spawn(const std::string& cmd, int outFd) {
        pid_t pid = fork();
        if (pid == 0) {
            if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", ("exec " + cmd).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }

    static int StatusOf(int raw) {
        if (WIFEXITED(raw)) return WEXITSTATUS(raw);
        if (WIFSIGNALED(raw)) return kKilledBy + WTERMSIG(raw);
        return -1;
    }

    static std::string Slurp(const std::string& path) {
        std::string text;
        if (FILE* f = std::fopen(path.c_str(), "r")) {
            char buf[4096];
            while (size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }

    // Runs `args` to the end, keeping each stream apart (in files under `dir`).
    static ProgramRun Finish(const std::string& dir, const std::string& args) {
        std::string out = dir + "/run.out", err = dir + "/run.err";
        ProgramRun run;
        run.status = StatusOf(std::system((std::string(CP_BINARY) + " " + args + " >" + out + " 2>" + err).c_str()));
        run.out = Slurp(out);
        run.err = Slurp(err);
        return run;
    }

    // Starts `args` with the variables of `env` ("A=1 B=2"), waits until the program has
    // printed `ready` on its standard output, sends it `signal` and waits for it to end.
    static ProgramRun StopWith(const std::string& env, const std::string& args, const std::string& ready, int signal) {
        int fds[2];
        ProgramRun run;
        if (pipe(fds) != 0) return run;
        pid_t pid = Spawn("env " + env + " " + std::string(CP_BINARY) + " " + args + " 2>/dev/null", fds[1]);
        close(fds[1]);
        bool sent = false;
        char buf[4096];
        while (ssize_t n = read(fds[0], buf, sizeof buf)) {
            if (n < 0) break;
            run.out.append(buf, size_t(n));
            if (!sent && run.out.find(ready) != std::string::npos) {
                kill(pid, signal);
                sent = true;
            }
        }
        close(fds[0]);
        int raw = 0;
        waitpid(pid, &raw, 0);
        run.status = sent ? StatusOf(raw) : -1;
        return run;
    }
};
