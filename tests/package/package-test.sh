#!/usr/bin/env bash
# The Debian package as a municipality gets it: built by CPack from the build tree,
# unpacked with dpkg-deb into a scratch root, its control fields and files, and the
# unpacked program run through its launcher: the first start without KALDA.INI, the
# version, and, with a KALDA.INI beside the program, the connection check and the trial
# balance of March as a PDF. Then the demo's set-up script on the same database.
#   package-test.sh BUILD_DIR KALDA_DEMO DEMO_INSTALL_SCRIPT
set -euo pipefail
build=$1 kalda_demo=$2 demo_install=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
scratch=$(readlink -f "$scratch")  # the program names its folder by its real path

failures=0
check() {  # check WHAT ACTUAL EXPECTED
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$3" "$2" >&2
    failures=$((failures + 1))
  fi
}
check_contains() {  # check_contains WHAT TEXT PART
  case "$2" in
    *"$3"*) ;;
    *) printf 'FAIL %s\n  expected to contain: %s\n  actual: %.600s\n' "$1" "$3" "$2" >&2; failures=$((failures + 1)) ;;
  esac
}

# Build.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb=$scratch/cpack/veror_8.21.16.8_$arch.deb
[ -f "$deb" ] || { echo "FAIL no $deb; made: $(ls "$scratch/cpack")" >&2; exit 1; }

# Control fields.
check "Package" "$(dpkg-deb -f "$deb" Package)" "veror"
check "Version" "$(dpkg-deb -f "$deb" Version)" "8.21.16.8"
check "Architecture" "$(dpkg-deb -f "$deb" Architecture)" "$arch"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libfbclient2 firebird3.0-server-core libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
  qt6-translations-l10n fonts-liberation2 pxlib1 libxlsxwriter4; do
  check_contains "Depends names $package" "$depends" "$package"
done

# What it installs, and nothing else: no database, no KALDA.INI.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort | tr '\n' ' ')
check "files" "$files" "./opt/veror/tcemv8 ./usr/bin/tcemv8 ./usr/share/applications/veror.desktop \
./usr/share/doc/veror/README.md ./usr/share/icons/hicolor/scalable/apps/veror.svg ./usr/share/man/man1/tcemv8.1.gz "

root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop=$(cat "$root/usr/share/applications/veror.desktop")
check_contains "desktop entry name" "$desktop" $'\nName=VER-OR — Demonstrativos do Tribunal de Contas\n'
check_contains "desktop entry command" "$desktop" $'\nExec=tcemv8\n'
check_contains "desktop entry categories" "$desktop" $'\nCategories=Office;Finance;\n'
check_contains "desktop entry icon" "$desktop" $'\nIcon=veror\n'
manual=$(zcat "$root/usr/share/man/man1/tcemv8.1.gz")
check_contains "manual page title" "$manual" '.TH TCEMV8 1 "" "VER-OR 8.21.16.8" "Manual do VER-OR"'
check_contains "manual page: the batch command line" "$manual" '.BI \-\-saida " DIR"'

program=$root/usr/bin/tcemv8
check "--version" "$("$program" --version)" "VER-OR 8.21.16.8"

# The first start, before the IT person has written KALDA.INI: the message says where.
status=0
message=$("$program" --conexao 2>&1 >/dev/null) || status=$?
check "exit code without KALDA.INI" "$status" "1"
check_contains "message without KALDA.INI" "$message" \
  "O arquivo KALDA.INI não foi encontrado na pasta do programa ($root/opt/veror/)."
check_contains "what KALDA.INI holds" "$message" "Crie o arquivo $root/opt/veror/KALDA.INI"

# A small year of the fictional municipality, named by a KALDA.INI in the program folder.
data=$scratch/KALDA_8
"$kalda_demo" --ano 2016 --porte pequeno --lancamentos 2000 --saida "$data/ARQ2016" >/dev/null 2>&1
printf '[KALDA]\r\nAno=2016\r\nCaminho_Base_Dados=%s/\r\nDLL=FBCLIENT.DLL\r\n' "$data" >"$root/opt/veror/KALDA.INI"
connection=$("$program" --conexao)
check "--conexao" "$connection" "Base de dados: $data/ARQ2016/KALDA2016.FDB
Entidade: PREFEITURA MUN. SÃO JOSÉ DO VALE
Exercício: 2016"

(cd "$scratch" && "$program" --gerar 13/1 --mes 3 --saida pdf 2>"$scratch/gerar.log") \
  || { echo "FAIL --gerar 13/1:" >&2; cat "$scratch/gerar.log" >&2; failures=$((failures + 1)); }
if [ -f "$scratch/pdf/13-1-03.pdf" ]; then
  text=$(pdftotext -layout "$scratch/pdf/13-1-03.pdf" -)
  check_contains "trial balance: entity" "$text" "PREFEITURA MUN. SÃO JOSÉ DO VALE"
  check_contains "trial balance: month" "$text" "03 - Março"
  check_contains "trial balance: place and date" "$text" "SÃO JOSÉ DO VALE, 31 de março de 2016"
else
  echo "FAIL no pdf/13-1-03.pdf" >&2
  failures=$((failures + 1))
fi

# The demo's set-up: a program folder per year, beside the databases.
mkdir -p "$scratch/veror-demo"
mv "$data" "$scratch/veror-demo/"
cp "$demo_install" "$scratch/veror-demo/"
VEROR_PROGRAMA=$root/opt/veror/tcemv8 "$scratch/veror-demo/instalar" >/dev/null
check "demo --conexao" "$("$scratch/veror-demo/prog2016/tcemv8" --conexao | head -1)" \
  "Base de dados: $scratch/veror-demo/KALDA_8/ARQ2016/KALDA2016.FDB"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "package: all checks passed"
