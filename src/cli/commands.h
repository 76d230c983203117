// The sub-commands of quorvane-cli. Each takes the arguments after its own name and returns
// the process exit status.
#pragma once

int RunEvalCommand(int argc, char** argv);
int RunRenderCommand(int argc, char** argv);
int RunRegressCommand(int argc, char** argv);
int RunInfoCommand(int argc, char** argv);
int RunCalcCommand(int argc, char** argv);
int RunImportCommand(int argc, char** argv);
int RunExportCommand(int argc, char** argv);
