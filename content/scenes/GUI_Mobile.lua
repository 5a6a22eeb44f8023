-- The display over the one ride of a ticket.
return require "display" { fairground = false }
