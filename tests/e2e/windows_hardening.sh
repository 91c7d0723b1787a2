#!/usr/bin/env bash
# The protections of the Windows build (cmake/hardening.cmake) as the ZIP ships them: every
# program and DLL with ASLR of high entropy and DEP (DYNAMIC_BASE, HIGH_ENTROPY_VA and NX_COMPAT
# in its DllCharacteristics) and the relocations that ASLR needs; the program calling the stack
# protector's __stack_chk_fail in libssp-0.dll; and its manifest (asInvoker, Windows 10 and 11,
# per-monitor DPI awareness v2) beside its version resource. Qt's DLLs are built by
# scripts/setup-windows with the linker's defaults, which binutils 2.36 and later make these.
#   windows_hardening.sh OBJDUMP WINDRES FOLDER VERSION
set -euo pipefail
objdump="$1"
windres="$2"
folder="$3"
version="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA 0x20, _DYNAMIC_BASE 0x40, _NX_COMPAT 0x100.
wanted=$((0x20 | 0x40 | 0x100))
count=0
while IFS= read -r -d '' binary; do
    name="${binary#"$folder"/}"
    "$objdump" -p "$binary" >"$work/headers" || fail "objdump -p $name"
    bits="$(awk '$1 == "DllCharacteristics" { print $2 }' "$work/headers")"
    [ -n "$bits" ] || fail "$name: objdump shows no DllCharacteristics"
    if (((16#$bits & wanted) != wanted)); then
        sed -n '/^DllCharacteristics/,/^[^[:space:]]/p' "$work/headers" >&2
        fail "$name lacks DYNAMIC_BASE, HIGH_ENTROPY_VA or NX_COMPAT (0x$bits)"
    fi
    ! grep -q 'relocations stripped' "$work/headers" ||
        fail "$name has no relocations: Windows cannot move it"
    count=$((count + 1))
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$count" -gt 0 ] || fail "no program or DLL in $folder"
echo "ok: $count programs and DLLs with DYNAMIC_BASE, HIGH_ENTROPY_VA and NX_COMPAT"

# The functions that the program takes from each DLL, as "DLL function" lines.
exe="$folder/veltram-settings.exe"
"$objdump" -p "$exe" >"$work/headers" || fail "objdump -p veltram-settings.exe"
awk '/^\tDLL Name: / { dll = $3; next }
     dll != "" && /^\t[0-9a-f]+[ \t]+[0-9]+[ \t]+[A-Za-z_]/ { print dll, $3 }
     /^$/ { dll = "" }' "$work/headers" >"$work/imports"
grep -qx 'libssp-0.dll __stack_chk_fail' "$work/imports" ||
    fail "veltram-settings.exe does not call __stack_chk_fail: no stack protector"
checked="$(awk '$1 == "libssp-0.dll" && $2 ~ /_chk$/ && $2 != "__stack_chk_fail" { print $2 }' \
    "$work/imports" | paste -sd' ')"
echo "ok: veltram-settings.exe calls libssp's __stack_chk_fail; FORTIFY_SOURCE's: ${checked:-none}"

# windres reads the resources of a PE file back as a resource script.
"$windres" -i "$exe" -O rc -o "$work/resources.rc" || fail "windres cannot read the resources"
awk '/^1 24 / { on = 1; next } on && /^END/ { exit } on' "$work/resources.rc" >"$work/manifest"
[ -s "$work/manifest" ] || fail "veltram-settings.exe has no manifest (resource 1 of type 24)"
for wanted in 'requestedExecutionLevel level=""asInvoker""' \
    'supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""' '>PerMonitorV2<' '>true/pm<'; do
    grep -qF "$wanted" "$work/manifest" || {
        cat "$work/manifest" >&2
        fail "the manifest lacks $wanted"
    }
done
grep -q '^1 VERSIONINFO' "$work/resources.rc" &&
    grep -qF "VALUE \"FileVersion\", \"$version\"" "$work/resources.rc" || {
    grep -A30 VERSIONINFO "$work/resources.rc" >&2
    fail "veltram-settings.exe lacks its version resource for $version"
}
echo "ok: veltram-settings.exe has its manifest (asInvoker, Windows 10 and 11, PerMonitorV2) and version $version"
