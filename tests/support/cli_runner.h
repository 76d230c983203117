// Test support: runs the built quorvane-cli as a user would, through the shell, and collects
// its exit status, standard output and standard error apart.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

namespace cli_runner_detail {

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Unique per process and call: ctest runs tests of one binary in parallel processes.
inline std::string TempPath(const char* what) {
    static int counter = 0;
    return std::string(P_tmpdir) + "/qv_cli_" + std::to_string(getpid()) + "_" +
           std::to_string(++counter) + "_" + what;
}

}  // namespace cli_runner_detail

// args are shell words after the program name (quote them as in a shell); input is fed to
// standard input; shellPrefix runs first in the same shell (for instance "ulimit -v 200000;").
inline CliRun RunCli(const std::string& args, const std::string& input = "",
                     const std::string& shellPrefix = "") {
    using namespace cli_runner_detail;
    const std::string in = TempPath("in"), out = TempPath("out"), err = TempPath("err");
    std::ofstream(in, std::ios::binary) << input;
    const std::string cmd = shellPrefix + " '" + QV_CLI_PATH + "' " + args + " <'" + in + "' >'" +
                            out + "' 2>'" + err + "'";
    const int rc = std::system(cmd.c_str());
    CliRun r{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Slurp(out), Slurp(err)};
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
}
