% Volumes, liquid weights, densities, surfaces, insulation and weights of
% the vessel: the weights that the wind, seismic and support loads act with.



 VOLUMES AND WEIGHTS
                                   Shell side        Tube side
 Volume, in {                      {                 {
 Operating liquid volume, in {     {                 {
 Liquid density, in {              {                 {
 Liquid weight, in {               {                 {
 Surface, in {                     {                 {
 Insulation thickness, in {        {                 {
 Insulation kind                   {                 {
 Insulation density, in {          {                 {
 Insulation weight, in {           {                 {
 Insulation extras, 0.8 x weight   {                 {
 Added weights, in {               {                 {
 Outside surface of the vessel ... {
 Added weight .................... {
 Tube bundle weight .............. {
 Empty weight .................... {
 Full weight (filled with water) . {
 Operating weight ................ {
                                                                               *
