#!/bin/sh
# Makes the Debian package as `cpack -G DEB` does, in a folder of its own, and checks what it
# says it needs: the window-system plugins, and the exact Qt it was built against, which the
# program's use of Qt's private API ties it to; and what it recommends: libpulse for the sound,
# Qt's Wayland plugin for Wayland desktops. Skips (exit 77) with a message where the Debian
# tools are missing.
#   check-package.sh <cpack> <build folder> <Qt version built against>
cpack=$1
build=$2
qt=$3
for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (Debian package dpkg-dev; tools/setup.sh installs it)"
        exit 77
    fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
status=0
for needed in "qt6-base-abi (= $qt)" "qt6-qpa-plugins"; do
    case ", $depends," in
        *", $needed,"*) ;;
        *) echo "the package does not depend on $needed"; status=1 ;;
    esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for wanted in libpulse0 qt6-wayland; do
    case ", $recommends," in
        *", $wanted,"*) ;;
        *) echo "the package does not recommend $wanted"; status=1 ;;
    esac
done
# The Qt installed here is the one built against, and says so in the same words.
provides=$(dpkg-query -W -f='${Provides}' libqt6core6 2>/dev/null)
if [ -n "$provides" ]; then
    echo "libqt6core6 provides: $provides"
    case ", $provides," in
        *", qt6-base-abi (= $qt),"*) ;;
        *) echo "the installed Qt does not provide qt6-base-abi (= $qt)"; status=1 ;;
    esac
fi
exit $status
