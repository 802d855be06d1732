# fish completion for nubi
set -l commands ports find read send show export import diff check new schema

complete -c nubi -f
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -l port -x -d 'Use only ports whose names contain TEXT'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -l length -x -d 'Bytes of the device image to transfer'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -s q -l quiet -d 'Only results and errors'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -l api -x -a 'alsa jack' -d 'The MIDI system'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -l format -x -a 'nubi json' -d 'How FILE arguments are taken'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -l backup -d 'Keep a replaced file as NAME.BAK beside it'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -s V -l version -d 'Print the version'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Print the help'

complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a ports -d 'List the MIDI ports'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a find -d 'Look for the device and remember its ports'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a read -d 'Read the scenes from the device'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a send -d 'Send a file to the device'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a show -d 'Print the scenes'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a export -d 'Write the JSON form'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a import -d 'Write the scene file of a JSON form'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a diff -d 'List the settings that differ'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a check -d 'List clashes and values out of range'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a new -d 'Write the shipped defaults'
complete -c nubi -n "not __fish_seen_subcommand_from $commands" -a schema -d 'Print the JSON Schema'

complete -c nubi -n "__fish_seen_subcommand_from read send show export import diff check new" -F
complete -c nubi -n "__fish_seen_subcommand_from diff" -a device -d 'The scenes the device holds'
complete -c nubi -n "__fish_seen_subcommand_from ports read new" -l json -d 'The JSON form'
complete -c nubi -n "__fish_seen_subcommand_from send" -l no-verify -d 'Do not read back'
complete -c nubi -n "__fish_seen_subcommand_from export import schema" -s o -l output -r -F -d 'The file to write'
complete -c nubi -n "__fish_seen_subcommand_from check" -l ranges-only -d 'Only values out of range'
