#!/usr/bin/env bash
# CPack's DEB and TGZ: what they hold and declare, lintian's view of the DEB, the DEB installed
# with dpkg into a throw-away root, and the program of each printing its version and carrying
# the build's protections.
source "$(dirname "$0")/common.sh"
out="$work/out"

cpack --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
arch="$(dpkg --print-architecture)"
deb="$out/veltram-settings_${version}_$arch.deb"
[ -f "$deb" ] || { ls "$out" >&2; fail "no $(basename "$deb")"; }
tgz="$(ls "$out"/veltram-settings-"$version"-linux-*.tar.gz)" || fail "no TGZ"
(cd "$out" && sha256sum --quiet --strict -c SHA256SUMS) || fail "SHA256SUMS does not check"
[ "$(cut -d' ' -f3 "$out/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')" = "$(basename "$tgz") $(basename "$deb") " ] ||
    fail "SHA256SUMS does not list the DEB and the TGZ alone: $(cat "$out/SHA256SUMS")"
echo "ok: SHA256SUMS beside the DEB and the TGZ"

# --- DEB -------------------------------------------------------------------------------------
dpkg-deb --info "$deb" >"$work/info" || fail "dpkg-deb --info"
field() { sed -n "s/^ $1: //p" "$work/info"; }
[ "$(field Package)" = veltram-settings ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "architecture '$(field Architecture)'"
[ "$(field Section)" = utils ] || fail "section '$(field Section)'"
awk '/^ Description:/ { on = 1 } on && length > 81 { print; bad = 1 } END { exit bad }' "$work/info" >&2 ||
    fail "the description has lines wider than Debian's 80 columns"
# dpkg-shlibdeps writes each library's package with the least version the program needs.
depends="$(field Depends)"
for package in libc6 libstdc++6 libpugixml1v5 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Fq ", $package (>= " <<<", $depends" ||
        fail "Depends lacks $package with its version: $depends"
done
# The window's geometry needs Arial's metrics, which Liberation Sans has.
grep -Eq "(^|, )fonts-liberation(,|$)" <<<"$depends" || fail "Depends lacks fonts-liberation: $depends"
echo "ok: dpkg-deb --info: veltram-settings $version, $arch, Depends: $depends"

dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb --contents"
awk '$1 !~ /^d/ { print $NF }' "$work/contents" | same_files ./usr/ "dpkg-deb --contents"
grep -q '^-rwxr-xr-x root/root .* ./usr/bin/veltram-settings$' "$work/contents" ||
    fail "the program is not root's and executable in the DEB"
echo "ok: dpkg-deb --contents"

# No error and no warning. A pedantic or informational tag may stay when docs/linux.md says why.
# lintian judges the package as it is published: a build with sanitizers is not.
if readelf -d "$build/veltram-settings" | grep -Eq 'NEEDED.*lib(a|t|ub)san'; then
    echo "ok: lintian skipped: the program is built with sanitizers"
else
    command -v lintian >/dev/null || fail "lintian is missing (scripts/setup installs it)"
    lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian.log" \
        2>"$work/lintian.err" || { cat "$work/lintian.log" "$work/lintian.err" >&2; fail "lintian"; }
    # The build hardens the program itself (cmake/hardening.cmake): no hardening tag at all.
    ! grep ' hardening-' "$work/lintian.log" >&2 || fail "lintian finds the program unhardened"
    docs="$(dirname "$0")/../../docs/linux.md"
    for tag in $(awk '{ print $3 }' "$work/lintian.log" | sort -u); do
        grep -qF "\`$tag\`" "$docs" ||
            { cat "$work/lintian.log" >&2; fail "lintian tag $tag is not explained in docs/linux.md"; }
    done
    echo "ok: lintian: no error, no warning; $(wc -l <"$work/lintian.log") pedantic or informational, each explained"
fi

# The throw-away root knows the packages that the DEB depends on as this system has them, so
# dpkg checks the dependencies against real versions.
root="$work/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/available" "$admin/status"
for package in $(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | sort -u); do
    dpkg-query -s "$package" >>"$admin/status" 2>/dev/null || fail "$package is not installed here"
    echo >>"$admin/status"
    touch "$admin/info/$(dpkg-query -W -f='${binary:Package}' "$package").list"
done
# dpkg logs to the system's log even with --root; a user who is not root may try it too.
options=(--root="$root" --log="$work/dpkg.history")
[ "$(id -u)" -eq 0 ] || options+=(--force-not-root)
dpkg "${options[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
[ "$(dpkg-query --admindir="$admin" -W -f='${Status}' veltram-settings)" = "install ok installed" ] ||
    fail "dpkg does not list the package as installed"
(cd "$root" && find usr -type f) | same_files usr/ "the throw-away root"
prints_version "$root/usr/bin/veltram-settings"
hardened "$root/usr/bin/veltram-settings"
echo "ok: dpkg -i into a throw-away root, the program prints its version"

# --- TGZ -------------------------------------------------------------------------------------
top="$(basename "$tgz" .tar.gz)"
tar -tzf "$tgz" | grep -v '/$' | same_files "$top/" "the TGZ"
mkdir "$work/tgz"
tar -xzf "$tgz" -C "$work/tgz"
prints_version "$work/tgz/$top/bin/veltram-settings"
hardened "$work/tgz/$top/bin/veltram-settings"
echo "ok: the TGZ holds every file, its program prints its version"
