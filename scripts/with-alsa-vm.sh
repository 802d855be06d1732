#!/usr/bin/env bash
# Runs a command on a kernel that has the ALSA sequencer, for machines (and
# containers) whose own kernel has no sound modules: boots the installed
# Debian kernel under qemu with this machine's root as the guest's root
# (read-only over 9p, with a throw-away layer in guest memory on top), loads
# snd-seq, snd-seq-dummy (client 14, "Midi Through") and snd-virmidi (one
# card, clients 16..19, raw sides /dev/snd/midiC0D0..3), runs the command as
# an unprivileged user in the same working directory and hands back its
# output and exit status. The initramfs is put together each time from the
# kernel's own modules and a static busybox.
#
#   scripts/with-alsa-vm.sh [--writable DIR]... COMMAND [ARGS...]
#
# --writable DIR gives the command an empty folder of its own at DIR (in guest
# memory; gone afterwards), for tools that write beside their input, such as
# ctest's Testing/ folder in a build tree owned by someone else.
#
# Inside, the command sees NUBI_ALSA_VM=1 and NUBI_VM_CONTROL, a folder with
# the FIFOs "request" and "reply" of a root helper: write one line, read one
# line back ("0" on success, else an exit status):
#   unplug          unbind the VirMIDI card, as a USB device pulled out
#   plug            bind it again (the same card number and names)
#   reload INDEX    unload snd-virmidi and load it again as card INDEX
#
# NUBI_VM_CPUS (2), NUBI_VM_MEMORY (1024, MiB) and NUBI_VM_TIMEOUT (1800 s for
# the whole run) size the machine; NUBI_VM_KVM=0 skips the trial of KVM.
#
# Exit status: the command's; 77 when the machine lacks a part (the reason is
# printed); 125 when the guest did not get as far as running the command or
# the run took too long.
set -euo pipefail

usage() {
  echo "usage: $0 [--writable DIR]... COMMAND [ARGS...]" >&2
  exit 2
}

writable=()
while [ $# -gt 0 ]; do
  case "$1" in
    --writable)
      [ $# -ge 2 ] || usage
      writable+=("$(realpath -m "$2")")
      shift 2
      ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage

here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "$0: skipped: $*" >&2
  exit 77
}

# qemu-system-x86, linux-image-amd64 and busybox-static come with the test
# tool chain; a failed install (no network, no root) leaves the checks below
# to say what is missing.
"$here/install-deps.sh" --test >&2 || echo "$0: scripts/install-deps.sh --test failed; trying with what is there" >&2

command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed (package qemu-system-x86)"
busybox=""
for candidate in /bin/busybox /usr/bin/busybox; do
  # The initramfs has no libraries: only a static busybox will do.
  if [ -x "$candidate" ] && ! ldd "$candidate" >/dev/null 2>&1; then
    busybox=$candidate
    break
  fi
done
[ -n "$busybox" ] || skip "no static busybox (package busybox-static)"

# The newest installed kernel whose modules include the virtual MIDI driver.
kernel=""
release=""
for image in $(ls -1v /boot/vmlinuz-* 2>/dev/null | tac); do
  version=${image#/boot/vmlinuz-}
  if [ -r "$image" ] && compgen -G "/lib/modules/$version/kernel/sound/drivers/snd-virmidi.ko*" >/dev/null; then
    kernel=$image
    release=$version
    break
  fi
done
[ -n "$kernel" ] || skip "no readable kernel in /boot with sound modules in /lib/modules (package linux-image-amd64)"
modules=/lib/modules/$release

# A module and everything it needs, in loading order, from modules.dep.
module_files() {
  local name=$1 line deps dep
  line=$(grep -E "(^|/)$name\.ko(\.xz|\.zst)?:" "$modules/modules.dep" | head -n 1) || return 1
  deps=${line#*:}
  for dep in $(echo "$deps" | tr ' ' '\n' | tac); do echo "$dep"; done
  echo "${line%%:*}"
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/with-alsa-vm.XXXXXX")
qemu_pid=""
tails=()
cleanup() {
  [ -n "$qemu_pid" ] && kill "$qemu_pid" 2>/dev/null || true
  for pid in "${tails[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The initramfs: busybox, the modules that reach the host's root, /init.
root=$scratch/initramfs
mkdir -p "$root/bin" "$root/modules" "$root/proc" "$root/sys" "$root/dev" "$root/lower" "$root/upper" "$root/newroot"
cp "$busybox" "$root/bin/busybox"
: >"$root/modules/order"
for module in virtio_pci 9pnet_virtio 9p overlay; do
  for file in $(module_files "$module"); do
    base=$(basename "$file")
    grep -qx "$base" "$root/modules/order" && continue
    case "$file" in
      *.xz) xz -dc "$modules/$file" >"$root/modules/${base%.xz}"; base=${base%.xz} ;;
      *.zst) zstd -qdc "$modules/$file" >"$root/modules/${base%.zst}"; base=${base%.zst} ;;
      *) cp "$modules/$file" "$root/modules/$base" ;;
    esac
    echo "$base" >>"$root/modules/order"
  done
done

cat >"$root/init" <<'EOF'
#!/bin/busybox sh
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
fail() { echo "with-alsa-vm guest: $*"; poweroff -f; }
while read -r module; do insmod "/modules/$module" || fail "insmod $module"; done </modules/order
mount -t 9p -o trans=virtio,version=9p2000.L,ro,msize=524288,cache=loose hostroot /lower || fail "mounting the host's root"
mount -t tmpfs -o size=512m upper /upper
mkdir -p /upper/data /upper/work
if ! mount -t overlay -o lowerdir=/lower,upperdir=/upper/data,workdir=/upper/work overlay /newroot; then
  echo "with-alsa-vm guest: no overlay; the root stays read-only"
  mount --bind /lower /newroot
fi
mkdir -p /newroot/run/with-alsa-vm
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288 scratch /newroot/run/with-alsa-vm || fail "mounting the scratch folder"
mount --move /proc /newroot/proc
mount --move /sys /newroot/sys
mount --move /dev /newroot/dev
exec chroot /newroot /bin/bash /run/with-alsa-vm/stage2
EOF
chmod 755 "$root/init"

# Stage two runs in the guest's view of this machine, with its bash and kmod.
{
  echo "#!/bin/bash"
  declare -p writable
  printf 'workdir=%q\n' "$PWD"
  printf 'command=('
  printf '%q ' "$@"
  printf ')\n'
  cat <<'EOF'
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
out=/run/with-alsa-vm
finish() { sync; echo o >/proc/sysrq-trigger; sleep 10; }
# A fresh /tmp, unless the working folder lies in the host's: then the
# overlay's own layer keeps /tmp writable and the folder in sight.
case "$workdir/" in /tmp/*) ;; *) mount -t tmpfs tmp /tmp ;; esac
mount -t tmpfs run /run/user 2>/dev/null || true
mkdir -p /dev/pts /dev/shm && mount -t devpts devpts /dev/pts && mount -t tmpfs shm /dev/shm
audio=$(getent group audio | cut -d: -f3)
audio=${audio:-29}

# The nodes appear as the kernel makes them; a desktop's udev gives them
# to the audio group. Run after every change of the cards.
snd_nodes() {
  for _ in $(seq 50); do [ -e /dev/snd/seq ] && break; sleep 0.1; done
  chgrp -R "$audio" /dev/snd 2>/dev/null
  chmod 0660 /dev/snd/* 2>/dev/null
  chmod 0755 /dev/snd 2>/dev/null
}
virmidi_device() { ls -1d /sys/bus/platform/drivers/snd_virmidi/snd_virmidi.* 2>/dev/null | head -n 1; }
load_sound() {
  modprobe snd-seq && modprobe snd-seq-dummy && modprobe snd-virmidi index="${1:-0}" || return 1
  for _ in $(seq 50); do [ -e "/dev/snd/midiC${1:-0}D0" ] && break; sleep 0.1; done
  snd_nodes
  [ -e "/dev/snd/midiC${1:-0}D0" ]
}
if ! load_sound 0; then
  echo "with-alsa-vm: the sound modules did not load" >&2
  echo 125 >"$out/status"
  finish
fi

# The root helper: plugs and unplugs the VirMIDI card for the unprivileged
# command, one request at a time.
control=/run/nubi-vm
mkdir -p "$control"
mkfifo -m 0622 "$control/request"
mkfifo -m 0644 "$control/reply"
(
  while true; do
    read -r what argument <"$control/request" || continue
    status=0
    case "$what" in
      unplug)
        device=$(virmidi_device)
        if [ -n "$device" ]; then echo "${device##*/}" >/sys/bus/platform/drivers/snd_virmidi/unbind || status=$?; else status=1; fi
        ;;
      plug)
        echo snd_virmidi.0 >/sys/bus/platform/drivers/snd_virmidi/bind || status=$?
        snd_nodes
        ;;
      reload)
        # Unbound first: a port in use holds the module, as any driver's.
        device=$(virmidi_device)
        [ -z "$device" ] || echo "${device##*/}" >/sys/bus/platform/drivers/snd_virmidi/unbind
        for _ in $(seq 50); do modprobe -r snd-virmidi 2>/dev/null && break; sleep 0.1; done
        load_sound "${argument:-0}" || status=1
        ;;
      *) status=2 ;;
    esac
    echo "$status" >"$control/reply"
  done
) </dev/null >/dev/null 2>&1 &

for folder in "${writable[@]}"; do
  mkdir -p "$folder" && mount -t tmpfs -o mode=0777 writable "$folder"
done
mkdir -m 0700 /tmp/home && chown 65534:65534 /tmp/home
cd "$workdir" || { echo "with-alsa-vm: no folder $workdir in the guest" >&2; echo 125 >"$out/status"; finish; }
# A clone under /root is closed to others: open the way in (in the guest's
# layer only; nothing changes on this machine).
folder=$workdir
while [ "$folder" != / ]; do
  [ -n "$(find "$folder" -maxdepth 0 -perm -o+x)" ] || chmod o+x "$folder" 2>/dev/null
  folder=$(dirname "$folder")
done
as_user=(setpriv --reuid=65534 --regid=65534 --groups="$audio")
if ! "${as_user[@]}" test -r . -a -x .; then
  echo "with-alsa-vm: $workdir is closed to an unprivileged user; the command runs as root" >&2
  as_user=()
fi
status=0
env HOME=/tmp/home XDG_CONFIG_HOME=/tmp/home/.config XDG_RUNTIME_DIR=/tmp/home TMPDIR=/tmp \
  NUBI_ALSA_VM=1 NUBI_VM_CONTROL="$control" \
  "${as_user[@]}" "${command[@]}" >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
echo "$status" >"$out/status"
finish
EOF
} >"$scratch/stage2"
: >"$scratch/stdout"
: >"$scratch/stderr"

(cd "$root" && find . | "$busybox" cpio -o -H newc 2>/dev/null | gzip -1) >"$scratch/initramfs.gz"

# KVM when it works here, else plain emulation.
accel=(-accel tcg,thread=multi -cpu max)
if [ -w /dev/kvm ] && [ "${NUBI_VM_KVM:-1}" != 0 ] &&
  timeout 4 qemu-system-x86_64 -accel kvm -display none -no-reboot -nodefaults \
    -kernel "$kernel" -append "panic=-1" -m 256 -serial none >/dev/null 2>&1; then
  accel=(-accel kvm -cpu host)
fi

limit=${NUBI_VM_TIMEOUT:-1800}
timeout "$limit" qemu-system-x86_64 "${accel[@]}" -m "${NUBI_VM_MEMORY:-1024}" -smp "${NUBI_VM_CPUS:-2}" \
  -display none -no-reboot -nodefaults -serial file:"$scratch/console" \
  -kernel "$kernel" -initrd "$scratch/initramfs.gz" \
  -append "console=ttyS0 quiet loglevel=3 panic=-1 rdinit=/init" \
  -fsdev local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap \
  -device virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot \
  -fsdev local,id=scratch,path="$scratch",security_model=none \
  -device virtio-9p-pci,fsdev=scratch,mount_tag=scratch &
qemu_pid=$!

# The command's output as it comes.
tail -f -n +1 --pid="$qemu_pid" "$scratch/stdout" &
tails+=($!)
tail -f -n +1 --pid="$qemu_pid" "$scratch/stderr" >&2 &
tails+=($!)
qemu_status=0
wait "$qemu_pid" || qemu_status=$?
qemu_pid=""
for pid in "${tails[@]}"; do wait "$pid" 2>/dev/null || true; done
tails=()

if [ ! -s "$scratch/status" ]; then
  if [ "$qemu_status" -eq 124 ]; then
    echo "$0: the command did not finish within $limit s (NUBI_VM_TIMEOUT); the guest's console:" >&2
  else
    echo "$0: the virtual machine stopped (qemu status $qemu_status) before the command finished; its console:" >&2
  fi
  cat "$scratch/console" >&2 || true
  exit 125
fi
exit "$(cat "$scratch/status")"
