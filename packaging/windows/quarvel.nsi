; The Windows installer, made with makensis on the build machine (packaging/windows.cmake).
; Defined by the caller: VERSION (major.minor), PUBLISHER, ICON, FILES_INSTALL and
; FILES_UNINSTALL (the installed tree's files, listed at packaging time), SIZE_KB (their size),
; OUTFILE.
;
; It installs for all users into Program Files, adds a Start menu entry and an entry in Apps &
; features, and makes Quarvel the program of diced files (*.qvl) for the user who installs.
; The uninstaller removes exactly what was installed, the association if it is still Quarvel's,
; and the window's own setting.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel"
!define FILE_TYPE "Quarvel.DicedFile"
!define CLASSES "Software\Classes"
; SHChangeNotify's event for a changed file association.
!define SHCNE_ASSOCCHANGED 0x08000000

Name "Quarvel"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quarvel"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quarvel ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Quarvel"
VIAddVersionKey /LANG=1033 "FileDescription" "Quarvel ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Quarvel"
  SetShellVarContext all
  !include "${FILES_INSTALL}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quarvel.lnk" "$INSTDIR\quarvel.exe"

  WriteRegStr HKCU "${CLASSES}\.qvl" "" "${FILE_TYPE}"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}" "" "Quarvel diced file"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\DefaultIcon" "" '"$INSTDIR\quarvel.exe",0'
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\shell\open" "" "Open with Quarvel"
  WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\quarvel.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quarvel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\quarvel.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  !include "${FILES_UNINSTALL}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quarvel.lnk"

  ; .qvl is left alone if another program has taken it over since.
  ReadRegStr $0 HKCU "${CLASSES}\.qvl" ""
  ${If} $0 == "${FILE_TYPE}"
    DeleteRegValue HKCU "${CLASSES}\.qvl" ""
    DeleteRegKey /ifempty HKCU "${CLASSES}\.qvl"
  ${EndIf}
  DeleteRegKey HKCU "${CLASSES}\${FILE_TYPE}"
  ; The file dialogs' last folder, the one setting the window keeps.
  DeleteRegKey HKCU "Software\quarvel\quarvel"
  DeleteRegKey /ifempty HKCU "Software\quarvel"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd
