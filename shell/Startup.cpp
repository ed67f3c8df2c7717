// The program's start-up, message loop and end.
#include "shell/Startup.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "Cel_Farh.h"
#include "core/3-text/DecimalSymbol.h"
#include "formlib/Application.h"
#include "shell/ApplicationTitle.h"
#include "shell/ErrorReporting.h"
#ifdef __EMSCRIPTEN__
#include "shell/web/CountNotice.h"
#else
#include "ExactCountForm.h"
#endif

namespace {

constexpr char kProgramName[] = "suriettive";

void PrintStartupFailure(const std::string& reason) {
  std::fprintf(stderr, "%s: cannot start: %s\n", kProgramName, reason.c_str());
  std::fflush(stderr);
}

// The window system gave up inside Qt, where nothing can be unwound: end here.
[[noreturn]] void ExitOnStartupFailure(const std::string& reason) {
  PrintStartupFailure(reason);
  std::_Exit(kStartupFailureExitCode);
}

}  // namespace

void SetUpApplication(TApplication& application, const std::string& executablePath) {
  application.SetTitle(ApplicationTitleFromPath(executablePath));
  application.SetIcon("MAINICON");
  application.SetDesktopFileName(SURIETTIVE_APP_ID);
  application.OnError = HandleError;
  application.OnSettingChange = ReadDecimalSymbol;
}

void CreateForms(TApplication& application) {
  application.CreateForm(Form1);
#ifndef __EMSCRIPTEN__
  OfferExactCount(*Form1);
#endif
}

int RunProgram() {
  std::unique_ptr<TApplication> application;
  try {
    ReadDecimalSymbol();
    const std::string executablePath = ExecutablePath();
    application = std::make_unique<TApplication>(kProgramName, widgetset::CreateApplication,
                                                 ExitOnStartupFailure);
    SetUpApplication(*application, executablePath);
    CreateForms(*application);
#ifdef __EMSCRIPTEN__
    NoticeCountsOnThePage(*Form1);
#endif
  } catch (const std::exception& error) {
    PrintStartupFailure(error.what());
    return kStartupFailureExitCode;
  } catch (...) {
    PrintStartupFailure("unknown error");
    return kStartupFailureExitCode;
  }
  const int exitCode = application->Run();
  if (!application->Widgetset().Supports().nestedLoop) {
    // Run returned at once, and the toolkit's loop (the browser's) runs the program from here on
    // in its handlers: the application lives as long as that loop, the page.
    application.release();
  }
  return exitCode;
}
