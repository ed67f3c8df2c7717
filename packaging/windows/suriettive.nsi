; The installer of the Windows programs, in Italian or English after the system's language: the
; licence, a choice between this user only (no administrator needed: the user's own programs
; folder, HKCU) and all users (Program Files, HKLM), both programs, the licence and the README,
; a Start-menu shortcut to the window, and an uninstaller listed in Add/Remove Programs.
; /S installs silently; /CurrentUser or /AllUsers chooses the kind, /D=FOLDER the folder.
; scripts/package-windows.sh runs:
;   makensis -DVERSION=1.0 -DFOUR_PART_VERSION=1.0.0.0 -DFILES=staging-folder -DOUTPUT=setup.exe
;            -DICON=MainIcon.ico suriettive.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The same bytes from the same files: no build time in the header.
SetDateSave off
; Sharp texts at any screen density.
ManifestDPIAware true

!define PRODUCT "Funzioni suriettive"
!define PUBLISHER "The suriettive authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Suriettive"

; Installs for all users when run by an administrator who chooses so, for this user otherwise;
; Windows asks for the administrator only where the account is one.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; Run again, the installer offers the kind it was installed as; the uninstaller run by hand
; finds the kind too.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinVer.nsh

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTPUT}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for every other system language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Italian"

LangString DESCRIPTION ${LANG_ENGLISH} \
  "Counts the surjective functions from a set of N elements onto a set of M elements."
LangString DESCRIPTION ${LANG_ITALIAN} \
  "Conta le funzioni suriettive da un insieme di N elementi su un insieme di M elementi."
LangString NEEDS_VISTA ${LANG_ENGLISH} "${PRODUCT} needs Windows Vista or later, 64-bit."
LangString NEEDS_VISTA ${LANG_ITALIAN} \
  "${PRODUCT} richiede Windows Vista o successivo, a 64 bit."

VIProductVersion "${FOUR_PART_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductName "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileDescription "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} LegalCopyright "Copyright (C) 2026 ${PUBLISHER}, MIT License"

; The folder given with /D=, which choosing the kind of install would otherwise replace.
Var CommandLineFolder

Function KeepCommandLineFolder
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

Function .onInit
  ; The 64-bit registry view, where Add/Remove Programs looks for a 64-bit program.
  SetRegView 64
  ${IfNot} ${AtLeastWinVista}
    MessageBox MB_OK|MB_ICONSTOP "$(NEEDS_VISTA)" /SD IDOK
    Abort
  ${EndIf}
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; SHCTX and the shell folders are the current user's or all users' after the kind chosen.
Section "Install"
  SetOutPath "$INSTDIR"
  File "${FILES}\suriettive.exe"
  File "${FILES}\suriettive-count.exe"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\README.txt"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\suriettive.exe" "" \
    "$INSTDIR\suriettive.exe" 0 SW_SHOWNORMAL "" "$(DESCRIPTION)"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The uninstaller is told the kind, so that it removes this install and not the other one.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "$(DESCRIPTION)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\suriettive.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; In kilobytes, as Add/Remove Programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\suriettive.exe"
  Delete "$INSTDIR\suriettive-count.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
