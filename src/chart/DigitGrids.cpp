namespace numchart {}
